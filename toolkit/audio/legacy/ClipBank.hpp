#pragma once
// The older clip bank: a list of clips (a clip's name is its id) and the emitter kind they play on by
// default.

#include "toolkit/audio/legacy/DataEnum_SourceBank.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/DataAsset.hpp"

#include <vector>

namespace Brambleton::Tools {

class ClipBank : public Engine::DataAsset {
public:
    // May select nothing.
    DataEnum_SourceBank defaultPrefab;
    std::vector<Engine::Ref<Engine::AudioClip>> audioClips;
};

} // namespace Brambleton::Tools
