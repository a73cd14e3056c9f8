#pragma once
// A 4x4 transform matrix, column-major (m[column * 4 + row]) and applied to column vectors.

#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/math/Vector4.hpp"

#include <cassert>

namespace Engine {

struct Matrix4x4 {
    float m[16] = {};

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 result;
        for (int i = 0; i < 4; ++i) {
            result(i, i) = 1.0f;
        }
        return result;
    }

    // Translation, rotation and scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Orthographic projection into OpenGL clip space: x and y from [left, right] and [bottom, top] to
    // [-1, 1], and z = -near ... -far to [-1, 1] (the view looks along -z, as in Unity's camera space).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    constexpr float& operator()(int row, int column) {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4);
        return m[column * 4 + row];
    }
    constexpr float operator()(int row, int column) const {
        assert(row >= 0 && row < 4 && column >= 0 && column < 4);
        return m[column * 4 + row];
    }
    constexpr Vector4 GetColumn(int column) const {
        return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
    }

    // Exact comparison of all sixteen entries.
    constexpr bool operator==(const Matrix4x4&) const = default;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    // This and the two below run for every vertex drawn: defined here, so that they inline.
    friend constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
        return a.GetColumn(0) * v.x + a.GetColumn(1) * v.y + a.GetColumn(2) * v.z + a.GetColumn(3) * v.w;
    }

    // Full transform with the perspective divide by the resulting w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform (ignores the bottom row); cheaper when the matrix has no projection.
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return MultiplyVector(point) + ToVector3(GetColumn(3));
    }
    // Rotation and scale only, for directions.
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return ToVector3(*this * ToVector4(vector, 0.0f));
    }

    // The general inverse; the zero matrix when this one is singular.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
};

} // namespace Engine
