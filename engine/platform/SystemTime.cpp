/*
 * Answers the current moment from one file-wide override when it is set, otherwise from the system
 * clock.
 */
#include "engine/platform/SystemTime.hpp"

namespace Engine {
namespace {
std::optional<SystemTime::TimePoint> fixedNow;
}

SystemTime::TimePoint SystemTime::UtcNow() {
    return fixedNow ? *fixedNow : std::chrono::system_clock::now();
}

void SystemTime::SetUtcNow(std::optional<TimePoint> fixed) {
    fixedNow = fixed;
}

} // namespace Engine
