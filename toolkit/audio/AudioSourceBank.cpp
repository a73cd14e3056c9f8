/*
 * Registers the bank as a data asset, so its list of emitter templates can be reached by name.
 */
#include "toolkit/audio/AudioSourceBank.hpp"

#include "engine/data/Reflect.hpp"

namespace Brambleton::Tools {
namespace {
const auto registration = Engine::Reflect<AudioSourceBank>("AudioSourceBank")
                              .Base<Engine::DataAsset>()
                              .Field("audioSources", &AudioSourceBank::audioSources);
} // namespace
} // namespace Brambleton::Tools
