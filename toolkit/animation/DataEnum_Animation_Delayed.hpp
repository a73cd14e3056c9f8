#pragma once
// An animation parameter selector with a delay: a trigger is set `delay` seconds later (on the routine
// holder, so it fires even when the asker is gone); any other parameter is set at once to `delay`.

#include "toolkit/animation/DataEnum_Animation.hpp"

namespace Brambleton::Tools {

class DataEnum_Animation_Delayed : public DataEnum_Animation {
public:
    float delay = 0;

    void Play();

protected:
    // Sets a trigger after `amount` seconds, any other parameter now to `amount`. Init comes first.
    void PlayWith(float amount);
};

} // namespace Brambleton::Tools
