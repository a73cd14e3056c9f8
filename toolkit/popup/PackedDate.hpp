#pragma once
// Dates as the stored settings keep them: year * 1000 + day of the year. Differences ignore leap years.

#include "engine/platform/UtcClock.hpp"

namespace Brambleton::Tools::PackedDate {

inline int Pack(Engine::UtcDate date) {
    return date.year * 1000 + date.dayOfYear;
}

inline Engine::UtcDate Unpack(int packed) {
    return {packed / 1000, packed % 1000};
}

// Days from `from` to `to`, counting 365 days a year.
inline int DaysBetween(Engine::UtcDate from, Engine::UtcDate to) {
    return (to.year - from.year) * 365 + (to.dayOfYear - from.dayOfYear);
}

} // namespace Brambleton::Tools::PackedDate
