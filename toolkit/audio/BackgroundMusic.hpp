#pragma once
// The looping music of a scene, on the audio source beside it. While a find's sound or a jingle plays the
// music is ducked (faded down to `duckedVolume`) and then faded back to `volume`. It plays only while the
// music switch (AudioSwitches) is on.

#include "engine/scene/Component.hpp"

namespace Engine {
class AudioSource;
}

namespace Brambleton::Tools {

class BackgroundMusic : public Engine::Component {
public:
    float volume = 0.6f;
    float duckedVolume = 0.2f;
    // Volume change per second while fading down or back up.
    float fadeSpeed = 2.5f;

    // Ducks the music that is playing for `seconds` (a longer duck already under way is kept), unless the
    // sound switch is off: a sound that is not heard does not duck it.
    static void Duck(float seconds);
    // Duck for a scene's events: a sound that a timeline or a button starts (a friend's cheer).
    void DuckFor(float seconds) { Duck(seconds); }

    // The playing music, or none.
    static BackgroundMusic* Current() { return current_; }
    float DuckRemaining() const { return duckRemaining_; }
    // Plays or stops the music as the music switch says.
    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    static inline BackgroundMusic* current_ = nullptr;
    Engine::AudioSource* source_ = nullptr;
    float duckRemaining_ = 0;
};

} // namespace Brambleton::Tools
