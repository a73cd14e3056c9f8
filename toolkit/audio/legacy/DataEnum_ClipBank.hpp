#pragma once
// Selects one clip of an older clip bank; the clip played is always the one at Index.

#include "toolkit/animation/DataEnum.hpp"
#include "toolkit/audio/legacy/ClipBank.hpp"

#include <string>

namespace Brambleton::Tools {

class DataEnum_ClipBank : public DataEnum<ClipBank> {
public:
    DataEnum_ClipBank() = default;
    // Selects the first clip named `trigger`; without one, Index stays 0.
    DataEnum_ClipBank(ClipBank* bank, std::string trigger);

    // The clip at Index, or none (no bank, or an index outside it).
    Engine::AudioClip* Clip() const;
    int ClipCount() const;
};

} // namespace Brambleton::Tools
