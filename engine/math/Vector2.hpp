/*
 * A small value type of two floats with componentwise arithmetic, interpolation and length-based
 * helpers. The binary operators return new values, and the compound assignments are written in
 * terms of them, so each formula stands in one place. Normalising, angles, clamped lengths and
 * smoothing are forwarded to VectorOps, while dot products, blends and componentwise picks are
 * worked out here. Apart from the compound assignments, Normalize and writes through operator[] or
 * the fields, operations leave the vector they are called on unchanged.
 */
#pragma once
// A 2D point or direction in world units (screen positions and 2D rays use it too).

#include "engine/math/VectorOps.hpp"

#include <algorithm>
#include <cassert>

namespace Engine {

struct Vector2 {
    // The order of the fields matters: the braced results below fill x first, then y.
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Returns a reference, so v[1] = 3 writes y. Where assert is compiled out, an index other than
    // 0 reaches y.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }

    // Exact comparison; use Distance or Mathf::Approximately for tolerance.
    constexpr bool operator==(const Vector2&) const = default;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
    friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
    // s is not checked; dividing by zero gives infinities or NaN under IEEE arithmetic.
    friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }

    // Needs no square root, so range tests can compare it with the squared radius: (3, 4) gives
    // 25, to be held against 5 * 5.
    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return VectorOps::Magnitude(*this); }
    // Unit length in the same direction; zero stays zero.
    Vector2 normalized() const { return VectorOps::Normalized(*this); }
    // Changes this vector in place, whereas normalized() returns a copy.
    void Normalize() { *this = normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Multiplies per component and stays a vector: (2, 3) and (4, 5) give (8, 15), where Dot gives
    // 23.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Chosen per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    // Together with Max this yields the corners of the box around two points.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    // A t outside [0, 1] runs past the ends: from 0 to 10, t = 1.5 gives 15.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        return VectorOps::MoveTowards(current, target, maxDistanceDelta);
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        return VectorOps::ClampMagnitude(v, maxLength);
    }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) { return VectorOps::Angle(from, to); }
    // velocity is a non-const reference, so a temporary will not bind; keep one variable for each
    // smoothed value and pass it again on the next step.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime) {
        return VectorOps::SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
    }
};

} // namespace Engine
