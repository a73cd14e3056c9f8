/*
 * Moves the frame clock on; clamping comes first, so by default a one-second stall adds 1/3 second
 * to unscaledTime.
 */
#include "engine/runtime/Clock.hpp"

#include <algorithm>

namespace Engine {

void Clock::Advance(float realSeconds) {
    unscaledDeltaTime = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

} // namespace Engine
