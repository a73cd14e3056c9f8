#pragma once
// The mixer group every sound effect plays through, pooled emitters and a scene's own sources alike (the
// music has a switch of its own and does not go through it): muted while the player's sound switch
// (AudioSwitches) is off.

#include "engine/audio/AudioMixerGroup.hpp"

namespace Brambleton::Tools {

class SoundEffectsGroup : public Engine::AudioMixerGroup {
public:
    // Mutes or unmutes every loaded group as the sound switch says.
    static void ApplySoundSwitch();

    void OnLoaded() override;
};

} // namespace Brambleton::Tools
