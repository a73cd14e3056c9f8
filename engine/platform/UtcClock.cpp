/*
 * Gives the current moment, which can be pinned, and converts moments to and from a year and day
 * of the year.
 */
#include "engine/platform/UtcClock.hpp"

#include <ctime>

namespace Engine {
namespace {

std::optional<UtcClock::TimePoint>& Fixed() {
    static std::optional<UtcClock::TimePoint> fixed;
    return fixed;
}

} // namespace

UtcClock::TimePoint UtcClock::Now() {
    return Fixed().value_or(std::chrono::system_clock::now());
}

UtcDate UtcClock::DateOf(TimePoint moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // tm_year counts from 1900 and tm_yday from 0: 1 March 2024 has tm_yday 60 and becomes day 61.
    return {parts.tm_year + 1900, parts.tm_yday + 1};
}

UtcClock::TimePoint UtcClock::At(UtcDate date) {
    using namespace std::chrono;
    // Day 61 of 2024 is 1 January plus 60 days, 1 March.
    const sys_days newYear = year{date.year} / January / 1;
    return newYear + days{date.dayOfYear - 1};
}

void UtcClock::Set(std::optional<TimePoint> fixed) {
    Fixed() = fixed;
}

} // namespace Engine
