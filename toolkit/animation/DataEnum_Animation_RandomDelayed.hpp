#pragma once
// An animation parameter selector whose delay (or, for non-trigger parameters, value) is drawn uniformly
// between `delay` and `maxDelay`, both included.

#include "toolkit/animation/DataEnum_Animation_Delayed.hpp"

namespace Brambleton::Tools {

class DataEnum_Animation_RandomDelayed : public DataEnum_Animation_Delayed {
public:
    float maxDelay = 0;

    void Play();
};

} // namespace Brambleton::Tools
