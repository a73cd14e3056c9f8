#pragma once
// Selects one emitter kind of an older source bank. Unlike the pooled audio's selector it keeps the name
// it was given: that name is the pool key.

#include "toolkit/animation/DataEnum.hpp"
#include "toolkit/audio/legacy/SourceBank.hpp"

#include <string>

namespace Brambleton::Tools {

class DataEnum_SourceBank : public DataEnum<SourceBank> {
public:
    DataEnum_SourceBank() = default;
    // Selects the first template named `trigger`; without one, Index stays 0.
    DataEnum_SourceBank(SourceBank* bank, std::string trigger);

    // The template at Index, or none.
    Engine::GameObject* Template() const;
};

} // namespace Brambleton::Tools
