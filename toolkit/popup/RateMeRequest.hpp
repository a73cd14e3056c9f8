#pragma once
// Thresholds of rating requests kept across scene loads for the scenes that read them; it knows whether
// the last answer was "remind me later". Nothing in the tool library reads the thresholds.

#include "toolkit/core/singleton/MonoSingleton.hpp"

namespace Brambleton::Tools {

class RateMeRequest : public MonoSingleton<RateMeRequest> {
public:
    int daysCount = 1;
    int sessionsCount = 2;
    int experiencesCount = 2;
    int delayedDaysCount = 2;
    int delayedSessionsCount = 2;
    int delayedExperiencesCount = 2;
    bool delayed = false;

    void Init() override;
};

} // namespace Brambleton::Tools
