#pragma once
// Read access to the running engine's clock, for game code.

#include <cstdint>

namespace Engine::Time {

float deltaTime();
float unscaledDeltaTime();
float time();
float unscaledTime();
double timeAsDouble();
float realtimeSinceStartup();
float timeScale();
void SetTimeScale(float scale);
std::uint64_t frameCount();

} // namespace Engine::Time
