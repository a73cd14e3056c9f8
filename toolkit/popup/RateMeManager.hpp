#pragma once
// The play counters that ask for a rating by themselves: after each counted game, when the counters pass
// the thresholds of `_rateMeData` (or, after "remind me later", enough sessions more), the rate-me pop-up
// of the scene is displayed without the gate (its store page asks the gate).

#include "toolkit/popup/RateMe_Linker.hpp"

#include <cstdint>

namespace Brambleton::Tools {

class RateMeManager : public RateMe_Linker {
public:
    enum class RateMeType : std::int32_t { PREMIUM = 0, FREEMIUM = 1, SUBSCRIPTION = 2 };

    struct RateMeData {
        RateMeType type = RateMeType::PREMIUM;
        int gamesPlayed = 0;
        int sessionsPlayed = 0;
        int minutesPlayed = 0;
        int remindMeAtSessions = 0;
    };

    RateMeData _rateMeData;

    bool HaveLinker() const override { return true; }
    void Init() override;

private:
    void CheckCounts();
};

} // namespace Brambleton::Tools
