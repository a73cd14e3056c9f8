#pragma once
// The rating request's service: whichever rate-me pop-up a scene holds stands in for it. This base asks
// nothing; a scene without a rate-me pop-up has no service at all, and callers look it up with
// RateMeBase::TryGetInstance(), which finds none.

#include "toolkit/core/singleton/MonoSingleton.hpp"

namespace Brambleton::Tools {

class RateMeBase : public MonoSingleton<RateMeBase> {
public:
    // Asks for a rating when the pop-up's own rules allow it.
    virtual void RequestRateMe() {}

protected:
    // Registers as the RateMeBase service whatever the derived pop-up.
    void Start() override;
};

} // namespace Brambleton::Tools
