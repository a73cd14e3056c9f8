/*
 * A value type of three floats: arithmetic is done component by component and is constexpr, while
 * lengths, angles and damping go through the templates in VectorOps. Those templates call back
 * into the static Dot and the operators defined here, so a change to either also changes
 * magnitude, MoveTowards and the rest. The compound operators are built on the binary ones, and
 * the free functions at the end convert to and from Vector2.
 */
#pragma once
// A 3D point or direction in world units: x right, y up, z away from the viewer.

#include "engine/math/Vector2.hpp"
#include "engine/math/VectorOps.hpp"

#include <algorithm>
#include <cassert>

namespace Engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Indices 0, 1 and 2 give x, y and z. The assert is the only range check; with asserts
    // compiled out, every other index lands on z.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 3);
        return index == 0 ? x : (index == 1 ? y : z);
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 3);
        return index == 0 ? x : (index == 1 ? y : z);
    }

    // Exact comparison; use Distance or Mathf::Approximately for tolerance.
    constexpr bool operator==(const Vector3&) const = default;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
    friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
    friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }

    // Saves the square root when lengths are only compared: (3, 4, 0) gives 25, to be held against
    // a squared limit.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return VectorOps::Magnitude(*this); }
    // Unit length in the same direction; zero stays zero.
    Vector3 normalized() const { return VectorOps::Normalized(*this); }
    // Lengths up to VectorOps::kNormalizeThreshold also become zero, so test the result before
    // using it as a direction.
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: right() with up() gives forward(), swapped they
    // give back(). Parallel inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    // A t outside 0 to 1 goes past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Lands exactly on target once it is within reach: from 0 towards 10 along x, a delta of 3
    // gives 3 and a delta of 12 gives 10. A negative delta moves away from target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        return VectorOps::MoveTowards(current, target, maxDistanceDelta);
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        return VectorOps::ClampMagnitude(v, maxLength);
    }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) { return VectorOps::Angle(from, to); }
    // velocity is both read and written; the caller keeps it between calls, one per damped value.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        return VectorOps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }
    // The part of v along onNormal (which need not be unit length); zero for a zero normal.
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        // Dividing by the squared length saves normalising onNormal: (2, 3, 0) on (0, 2, 0) gives
        // 6 / 4 = 1.5, hence (0, 3, 0).
        const float sqrLength = Dot(onNormal, onNormal);
        if (sqrLength < 1e-12f) {
            return {};
        }
        return onNormal * (Dot(v, onNormal) / sqrLength);
    }
    // What Project leaves over; a zero normal returns v unchanged.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        return v - Project(v, planeNormal);
    }
};

constexpr Vector2 ToVector2(Vector3 v) {
    return {v.x, v.y};
}
constexpr Vector3 ToVector3(Vector2 v, float z = 0.0f) {
    return {v.x, v.y, z};
}

} // namespace Engine
