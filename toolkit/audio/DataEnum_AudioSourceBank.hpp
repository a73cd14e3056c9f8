#pragma once
// Selects one emitter kind of a source bank. Its name is read from the bank, so the pool key of the
// selected kind is always the current name of the template at Index.

#include "toolkit/animation/DataEnum.hpp"
#include "toolkit/audio/AudioSourceBank.hpp"

#include <string>

namespace Brambleton::Tools {

class DataEnum_AudioSourceBank : public DataEnum<AudioSourceBank> {
public:
    DataEnum_AudioSourceBank() = default;
    // Selects the first template named `trigger`; without one, Index stays 0.
    DataEnum_AudioSourceBank(AudioSourceBank* bank, std::string trigger);

    // While `init` is false (nothing sets it) the name of the template at Index, else the stored name.
    std::string Trigger() const override;
    // The same, without a copy.
    const std::string& PoolKey() const;
    // The template at Index, or none.
    Engine::GameObject* Template() const;
};

} // namespace Brambleton::Tools
