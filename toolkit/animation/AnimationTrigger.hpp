#pragma once
// The animation parameter selector that interactions and transitions author: plain, delayed or randomly
// delayed, as `typeClass` says.

#include "toolkit/animation/DataEnum_Animation_RandomDelayed.hpp"

#include <cstdint>
#include <vector>

namespace Brambleton::Tools {

class AnimationTrigger : public DataEnum_Animation_RandomDelayed {
public:
    enum class TypeTrigger : std::int32_t { Trigger = 0, Delayed = 1, MinMax = 2 };

    TypeTrigger typeClass = TypeTrigger::Trigger;

    void Play();
};

namespace Extensions {

// Plays every trigger in list order.
void Play(std::vector<AnimationTrigger>& triggers);

} // namespace Extensions

} // namespace Brambleton::Tools
