#pragma once
// The device's date and time in universal time. Tests set the clock to a day of their choosing.

#include <chrono>
#include <optional>

namespace Engine {

class SystemTime {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint UtcNow();
    // Fixes what UtcNow answers; an empty value goes back to the device clock.
    static void SetUtcNow(std::optional<TimePoint> fixed);
};

} // namespace Engine
