/*
 * Registers the source bank with reflection as a data asset that exposes its template list.
 */
#include "toolkit/audio/AudioSourceBank.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterAudioSourceBank() {
    Engine::Reflect<AudioSourceBank>("AudioSourceBank")
        .Base<Engine::DataAsset>()
        .Field("audioSources", &AudioSourceBank::audioSources);
}

} // namespace Brambleton::Tools
