#pragma once
// Selects one clip of a clip bank; the clip played is always the one at Index.

#include "toolkit/animation/DataEnum.hpp"
#include "toolkit/audio/AudioClipBank.hpp"

#include <string>

namespace Brambleton::Tools {

class DataEnum_AudioClipBank : public DataEnum<AudioClipBank> {
public:
    DataEnum_AudioClipBank() = default;
    // Selects the first clip named `trigger`; without one, Index stays 0.
    DataEnum_AudioClipBank(AudioClipBank* bank, std::string trigger);

    // The clip at Index, or none (no bank, or an index outside it).
    Engine::AudioClip* Clip() const;
};

} // namespace Brambleton::Tools
