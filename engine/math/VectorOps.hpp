#pragma once
// The algorithms Vector2, Vector3 and Vector4 share, written once over any of them.

#include "engine/math/Mathf.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::VectorOps {

// Shorter vectors than this have no usable direction and normalise to zero.
inline constexpr float kNormalizeThreshold = 1e-5f;

template <class V>
float Magnitude(const V& v) {
    return std::sqrt(V::Dot(v, v));
}

template <class V>
V Normalized(const V& v) {
    const float length = Magnitude(v);
    return length > kNormalizeThreshold ? v / length : V{};
}

template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = V::Dot(toTarget, toTarget);
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(const V& v, float maxLength) {
    if (V::Dot(v, v) > maxLength * maxLength) {
        return Normalized(v) * maxLength;
    }
    return v;
}

// Unsigned angle in degrees; 0 when either vector is (nearly) zero.
template <class V>
float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(V::Dot(from, from) * V::Dot(to, to));
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// The vector form of Mathf::SmoothDamp: the change is limited in length, and arriving past the target
// (seen as the step pointing back at it) stops on it.
template <class V>
V SmoothDamp(const V& current, const V& target, V& velocity, float smoothTime, float maxSpeed,
             float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const V limitedTarget = current - change;
    const V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    const V output = limitedTarget + (change + temp) * decay;
    if (V::Dot(target - current, output - target) > 0.0f) {
        velocity = V{};
        return target;
    }
    return output;
}

} // namespace Engine::VectorOps
