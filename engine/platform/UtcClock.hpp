#pragma once
// The device's date and time in universal time. Tests and replays set it to a fixed moment.

#include <chrono>
#include <optional>

namespace Engine {

struct UtcDate {
    int year = 1970;
    int dayOfYear = 1; // 1 to 366
};

class UtcClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    static UtcDate Today() { return DateOf(Now()); }
    static UtcDate DateOf(TimePoint moment);
    // The moment at midnight of that day of that year.
    static TimePoint At(UtcDate date);

    // Now() answers this moment until it is set back to none.
    static void Set(std::optional<TimePoint> fixed);
};

} // namespace Engine
