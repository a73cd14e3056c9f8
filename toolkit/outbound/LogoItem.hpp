#pragma once
// The logo overlay's canvas, a singleton: fits the screen's width on portrait screens, its height
// otherwise.

#include "toolkit/core/singleton/MonoSingleton.hpp"

namespace Brambleton::Tools {

class LogoItem : public MonoSingleton<LogoItem> {
public:
    void Init() override;
};

} // namespace Brambleton::Tools
