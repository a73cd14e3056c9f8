#pragma once
// An authored rule that acts on named entries of a controller: which controller, which entries with which
// action (play, pause, resume, abort), and when: now, after a fixed or random delay, or by chance.
// Delayed actions count down on the routine holder and belong to this selector object: a copy takes the
// authored fields only.

#include "toolkit/interaction/Controller.hpp"

#include "engine/core/Ref.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Brambleton::Tools {

class InteractionController;

class Selector {
public:
    enum class Conditions : std::int32_t { Default = 0, Timed = 1, RangeTimed = 2, Percentage = 3 };
    enum class PlayType : std::int32_t { Play = 0, Pause = 1, Resume = 2, Abort = 3 };

    struct SelectionPlayType {
        // A container id of the target controller; empty entries are skipped.
        std::string selectedValue;
        PlayType playType = PlayType::Play;
    };

    // A pending delayed action: once `lifetime` runs out, `type` is done on `target` with the id of
    // entry `entry` of `selectedValues`.
    struct TimerObject {
        float lifetime = 0;
        Engine::Ref<Controller<>> target;
        PlayType type = PlayType::Play;
        std::size_t entry = 0;
    };

    Conditions typeCondition = Conditions::Default;
    // Timed: the delay. RangeTimed: the lower delay bound. Percentage: the probability in [0, 1].
    float min = 0;
    // RangeTimed: the upper delay bound.
    float max = 0;
    Engine::Ref<Controller<>> controller;
    // Act on every live interaction controller of the same name instead of on `controller`.
    bool useGlobal = false;
    std::vector<SelectionPlayType> selectedValues;

    std::vector<TimerObject> delayed;
    // The per-frame timer step is registered.
    bool running = false;
    // Pending delayed actions do not count down.
    bool paused = false;

    Selector() = default;
    Selector(const Selector& other);
    Selector& operator=(const Selector& other);
    ~Selector();

    // Plays (or does each entry's action) now or after the condition's delay, if the condition allows.
    void Fire();
    void Pause();
    void Resume();
    // Discards pending delayed actions and aborts the entries.
    void Abort();
    // 0 without a controller, -1 when an entry is endless, else the longest entry.
    float GetLifetime() const;
    // The longest pending delay, 0 without any.
    float GetDelay() const;

private:
    void FireAll(float delay);
    void Fire_ForceType(PlayType type);
    void FireAll_ForceType(PlayType type);
    void FireItem(Controller<>* fireController, PlayType type, std::size_t entry, float delay);
    // The live interaction controllers that share the name of `controller`; null when there are none.
    std::vector<Engine::Ref<InteractionController>>* GlobalFire() const;
    bool Timer();
    void Perform(const TimerObject& action) const;
};

} // namespace Brambleton::Tools
