/*
 * Steps, wraps and smooths single floats. DeltaAngle and PingPong fold their input through Repeat,
 * and LerpAngle builds on DeltaAngle. No state is kept here: SmoothDamp stores its speed in the
 * caller's currentVelocity, which has to be carried from one step to the next.
 */
#include "engine/math/Mathf.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::Mathf {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

// The tolerance grows with the larger magnitude: near 1000 it is about 0.001. The Epsilon term
// keeps it above zero, since the strict comparison would otherwise reject 0 against 0.
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, Epsilon * 8.0f);
}

// Using floor rather than truncation wraps negatives upwards: -30 with length 360 gives -30 + 360
// = 330. length must not be zero.
float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// From 350 to 10, Repeat turns -340 into 20; from 10 to 350 it gives 340, which becomes -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

// The result is not wrapped: half-way from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance caps the speed: with maxSpeed 10 and smoothTime 0.5, a target further
    // than 5 away is treated as 5 away.
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float limitedTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    const float output = limitedTarget + (change + temp) * decay;
    // Arriving past the target means we got there: stop on it rather than swing back.
    if ((target - current > 0.0f) == (output > target)) {
        currentVelocity = 0.0f;
        return target;
    }
    return output;
}

} // namespace Engine::Mathf
