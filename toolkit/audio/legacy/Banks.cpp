/*
 * Registers both legacy bank assets with reflection, each on top of Engine::DataAsset, under
 * strings that repeat the class and member names.
 */
#include "toolkit/audio/legacy/ClipBank.hpp"
#include "toolkit/audio/legacy/SourceBank.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {

void RegisterBanks() {
    Engine::Reflect<ClipBank>("ClipBank")
        .Base<Engine::DataAsset>()
        .Field("defaultPrefab", &ClipBank::defaultPrefab)
        .Field("audioClips", &ClipBank::audioClips);
    Engine::Reflect<SourceBank>("SourceBank")
        .Base<Engine::DataAsset>()
        .Field("audioSources", &SourceBank::audioSources);
}

} // namespace Brambleton::Tools
