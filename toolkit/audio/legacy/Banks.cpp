/*
 * Makes the two bank types known to the engine's reflection under fixed names, each with
 * `DataAsset` as its base and its public fields listed; the constants exist only so that
 * registration runs during static initialisation.
 */
#include "toolkit/audio/legacy/ClipBank.hpp"
#include "toolkit/audio/legacy/SourceBank.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto clipBank = Engine::Reflect<ClipBank>("ClipBank")
                          .Base<Engine::DataAsset>()
                          .Field("defaultPrefab", &ClipBank::defaultPrefab)
                          .Field("audioClips", &ClipBank::audioClips);
const auto sourceBank = Engine::Reflect<SourceBank>("SourceBank")
                            .Base<Engine::DataAsset>()
                            .Field("audioSources", &SourceBank::audioSources);
} // namespace
} // namespace Brambleton::Tools
