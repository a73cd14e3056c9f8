/*
 * The four-component counterpart of Vector3, built the same way: componentwise constexpr operators
 * here, with square roots left to the VectorOps templates, which reach back through Dot and the
 * operators. w is treated as an ordinary component throughout, so it counts in lengths, distances
 * and interpolation. The conversions at the end only drop or add w and never divide by it.
 */
#pragma once
// A four-component vector: homogeneous points and matrix columns.

#include "engine/math/Vector3.hpp"
#include "engine/math/VectorOps.hpp"

#include <algorithm>
#include <cassert>

namespace Engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Indices 0 to 3 give x, y, z and w; with asserts compiled out, every other index lands on w.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : (index == 1 ? y : (index == 2 ? z : w));
    }

    // Exact comparison; use Distance or Mathf::Approximately for tolerance.
    constexpr bool operator==(const Vector4&) const = default;

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
    friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
    friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
    constexpr Vector4& operator+=(Vector4 v) { return *this = *this + v; }
    constexpr Vector4& operator-=(Vector4 v) { return *this = *this - v; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return VectorOps::Magnitude(*this); }
    // Unit length in the same direction; zero stays zero.
    Vector4 normalized() const { return VectorOps::Normalized(*this); }
    void Normalize() { *this = normalized(); }

    // Includes w, so the point (3, 4, 0, 1) has a squared magnitude of 26, not 25. Convert with
    // ToVector3 first for a spatial length.
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    // Clamping t keeps the result between a and b: t = 1.5 acts as 1, where LerpUnclamped would
    // overshoot.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    // The step is measured over all four components, so a difference in w uses up part of
    // maxDistanceDelta.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        return VectorOps::MoveTowards(current, target, maxDistanceDelta);
    }
};

// Drops w without a perspective divide: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
constexpr Vector3 ToVector3(Vector4 v) {
    return {v.x, v.y, v.z};
}
// The default w of 0 suits a direction, which a matrix's translation leaves alone; pass 1 for a
// point.
constexpr Vector4 ToVector4(Vector3 v, float w = 0.0f) {
    return {v.x, v.y, v.z, w};
}

} // namespace Engine
