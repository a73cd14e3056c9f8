#pragma once
// An authored list of clips (a clip's name is its id) and the emitter kind they play on by default.

#include "toolkit/audio/DataEnum_AudioSourceBank.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/DataAsset.hpp"

#include <vector>

namespace Brambleton::Tools {

class AudioClipBank : public Engine::DataAsset {
public:
    // The kind used when a caller names none; it may select nothing.
    DataEnum_AudioSourceBank defaultPrefab;
    std::vector<Engine::Ref<Engine::AudioClip>> audioClips;
};

} // namespace Brambleton::Tools
