#pragma once
// Frame time of the running engine: scaled game time, unscaled real time and the frame count.

#include <cstdint>

namespace Engine {

struct Clock {
    float deltaTime = 0;         // scaled seconds of the current frame
    float unscaledDeltaTime = 0; // real seconds of the current frame
    double time = 0;             // scaled seconds since start, at the beginning of this frame
    double unscaledTime = 0;     // real seconds since start, at the beginning of this frame
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f; // longer real frames are shortened to this
    std::uint64_t frameCount = 0;

    // Moves to the next frame after realSeconds of real time.
    void Advance(float realSeconds);
};

} // namespace Engine
