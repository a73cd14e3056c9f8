/*
 * Forwards to the running engine's clock, so a Runtime must be alive for these calls. time and
 * unscaledTime narrow the clock's double totals to float; timeAsDouble keeps the precision that
 * long sessions need.
 */
#include "engine/runtime/Time.hpp"

#include "engine/runtime/Runtime.hpp"

namespace Engine::Time {
namespace {

Clock& CurrentClock() {
    return Runtime::Current().clock();
}

} // namespace

float deltaTime() {
    return CurrentClock().deltaTime;
}
float unscaledDeltaTime() {
    return CurrentClock().unscaledDeltaTime;
}
float time() {
    return static_cast<float>(CurrentClock().time);
}
float unscaledTime() {
    return static_cast<float>(CurrentClock().unscaledTime);
}
double timeAsDouble() {
    return CurrentClock().time;
}
float realtimeSinceStartup() {
    return static_cast<float>(CurrentClock().unscaledTime);
}
float timeScale() {
    return CurrentClock().timeScale;
}
void SetTimeScale(float scale) {
    // Negative scales become 0, so game time can't run backwards. The current deltaTime stays as
    // it is until the next Advance.
    CurrentClock().timeScale = scale < 0 ? 0 : scale;
}
std::uint64_t frameCount() {
    return CurrentClock().frameCount;
}

} // namespace Engine::Time
