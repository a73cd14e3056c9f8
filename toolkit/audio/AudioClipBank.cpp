/*
 * Registers the bank with the reflection system as a data asset, so its default emitter kind and
 * clip list can be reached by name.
 */
#include "toolkit/audio/AudioClipBank.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration = Engine::Reflect<AudioClipBank>("AudioClipBank")
                              .Base<Engine::DataAsset>()
                              .Field("defaultPrefab", &AudioClipBank::defaultPrefab)
                              .Field("audioClips", &AudioClipBank::audioClips);
} // namespace
} // namespace Brambleton::Tools
