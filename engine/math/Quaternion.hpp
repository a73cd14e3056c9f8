#pragma once
// A rotation as a unit quaternion; Euler angles are degrees applied z, then x, then y.

#include "engine/math/Vector3.hpp"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotates z degrees about z, then x about x, then y about y (q = qy * qx * qz).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // Angles in [0, 360) that give this rotation back through Euler; at x = ±90 (gimbal lock) z is 0.
    Vector3 eulerAngles() const;

    // Identity for a zero axis.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);

    // Shortest-path spherical interpolation; t is clamped.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shortest path; t is clamped. Cheaper than Slerp.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);

    // Turns +z to forward with +y as close to upwards as possible. Identity (with a warning) for a zero
    // forward; when forward and upwards are parallel the shortest turn from +z is used.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up());
    // The shortest rotation turning the direction from into the direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Steps from towards to by at most maxDegreesDelta, never past it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Unit length; identity when the length is (nearly) zero.
    Quaternion normalized() const;

    // Composition: (a * b) * v rotates v by b first, then by a.
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);

    // As in Unity, two rotations are equal when their dot product exceeds 1 - 1e-6; q and -q (the same
    // rotation written with opposite signs) compare unequal.
    friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }
};

} // namespace Engine
