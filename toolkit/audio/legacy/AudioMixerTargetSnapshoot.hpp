#pragma once
// Blends the audio mixer to one snapshot when it is created (a scene's own mix, say).

#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

#include <string>

namespace Brambleton::Tools::Audio {

class AudioMixerTargetSnapshoot : public Engine::Component {
public:
    Engine::Ref<Engine::AudioMixer> mixer;
    // Seconds of the blend.
    float timeAudioTransition = 0.5f;
    std::string snapshootName;

    // Blends `mixer` to `snapshootName` with weight 1; a missing mixer or snapshot is logged.
    void PlaySnapshoot();

protected:
    void Awake() override { PlaySnapshoot(); }
};

} // namespace Brambleton::Tools::Audio
