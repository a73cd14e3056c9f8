#pragma once
// The older source bank: a list of emitter templates; a template's name is its id.

#include "engine/core/Ref.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/scene/GameObject.hpp"

#include <vector>

namespace Brambleton::Tools {

class SourceBank : public Engine::DataAsset {
public:
    // Each holds an audio source on its root or on a descendant.
    std::vector<Engine::Ref<Engine::GameObject>> audioSources;
};

} // namespace Brambleton::Tools
