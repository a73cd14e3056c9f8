/*
 * Registers the bank's default emitter kind and clip list with reflection, on top of the data
 * asset base.
 */
#include "toolkit/audio/AudioClipBank.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterAudioClipBank() {
    Engine::Reflect<AudioClipBank>("AudioClipBank")
        .Base<Engine::DataAsset>()
        .Field("defaultPrefab", &AudioClipBank::defaultPrefab)
        .Field("audioClips", &AudioClipBank::audioClips);
}

} // namespace Brambleton::Tools
