#pragma once
// Plays an authored sequence when its object is activated: activation tracks switch objects on for a
// span of time, trigger tracks set animation triggers, and signals call scene-wired callbacks, each at
// its time. Times are seconds of scaled game time from the start of the play.

#include "engine/core/Ref.hpp"
#include "engine/data/Event.hpp"
#include "engine/scene/Component.hpp"

#include <string>
#include <vector>

namespace Engine {

class Animator;
class GameObject;

struct TimelineActivation {
    Ref<GameObject> target;
    float start = 0;
    float end = 0; // the object is active from start until end, and off before and after
};

struct TimelineTrigger {
    Ref<Animator> target;
    float time = 0;
    std::string trigger;
};

struct TimelineSignal {
    float time = 0;
    Event<> calls;
};

class TimelinePlayer : public Component {
public:
    enum class WrapMode { None, Hold, Loop };

    float duration = 0;
    WrapMode wrapMode = WrapMode::None;
    bool playOnAwake = true;
    std::vector<TimelineActivation> activations;
    std::vector<TimelineTrigger> triggers;
    std::vector<TimelineSignal> signals;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    // Moves the play to `seconds`; what lies between the old and the new time fires.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FireBetween(float from, float to);
    void ApplyActivations(float at);

    float time_ = 0;
    bool playing_ = false;
};

} // namespace Engine
