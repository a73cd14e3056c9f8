/*
 * Builds transform and projection matrices, multiplies them, and computes determinants and
 * inverses. Entries are reached through (row, column), so the code here does not depend on the
 * column-major storage, except where inverse scales all of m at once. determinant and inverse
 * share the same 2x2 minors, so the inverse gets its determinant almost for free. Builders start
 * from a zeroed matrix and write just the entries that differ from zero.
 */
#include "engine/math/Matrix4x4.hpp"

namespace Engine {

namespace {

// The 2x2 minors of rows 0-1 and rows 2-3 from which both the determinant and the adjugate are built
// (Laplace expansion along the first two rows).
struct Minors {
    // Rows 0-1, one minor for each pair of columns, in the order 01, 02, 03, 12, 13, 23.
    float s[6];
    // Rows 2-3, with the column pairs in the same order as s; the formulas below rely on the two
    // orders matching.
    float c[6];
};

Minors MinorsOf(const Matrix4x4& a) {
    Minors k;
    k.s[0] = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    k.s[1] = a(0, 0) * a(1, 2) - a(0, 2) * a(1, 0);
    k.s[2] = a(0, 0) * a(1, 3) - a(0, 3) * a(1, 0);
    k.s[3] = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1);
    k.s[4] = a(0, 1) * a(1, 3) - a(0, 3) * a(1, 1);
    k.s[5] = a(0, 2) * a(1, 3) - a(0, 3) * a(1, 2);
    k.c[0] = a(2, 0) * a(3, 1) - a(2, 1) * a(3, 0);
    k.c[1] = a(2, 0) * a(3, 2) - a(2, 2) * a(3, 0);
    k.c[2] = a(2, 0) * a(3, 3) - a(2, 3) * a(3, 0);
    k.c[3] = a(2, 1) * a(3, 2) - a(2, 2) * a(3, 1);
    k.c[4] = a(2, 1) * a(3, 3) - a(2, 3) * a(3, 1);
    k.c[5] = a(2, 2) * a(3, 3) - a(2, 3) * a(3, 2);
    return k;
}

// Each s is paired with the c of the two columns it leaves out, so the indices add up to 5: s[1]
// (columns 0 and 2) goes with c[4] (columns 1 and 3). The sign is the parity of that column order.
float DeterminantOf(const Minors& k) {
    return k.s[0] * k.c[5] - k.s[1] * k.c[4] + k.s[2] * k.c[3] + k.s[3] * k.c[2] - k.s[4] * k.c[1] +
           k.s[5] * k.c[0];
}

} // namespace

// Each of the first three columns is where the matrix sends one unit axis: that axis rotated, then
// stretched. With no rotation and scale.x = 2, column 0 is (2, 0, 0). The rotation should have
// unit length, as the quaternion-vector product assumes it.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 axes[3] = {rotation * Vector3::right() * scale.x, rotation * Vector3::up() * scale.y,
                             rotation * Vector3::forward() * scale.z};
    Matrix4x4 result;
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            result(row, column) = axes[column][row];
        }
    }
    result(0, 3) = position.x;
    result(1, 3) = position.y;
    result(2, 3) = position.z;
    // The rest of the bottom row stays zero, so a point keeps w = 1 and MultiplyPoint3x4 gives the
    // same result as MultiplyPoint.
    result(3, 3) = 1.0f;
    return result;
}

// Each axis gets a scale and an offset that send its two limits to -1 and 1. For left = 0 and
// right = 800 the scale is 0.0025 and the offset -1, so x = 800 lands on 1. The two limits of an
// axis must differ, since their difference is the divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 result;
    result(0, 0) = 2.0f / (right - left);
    result(1, 1) = 2.0f / (top - bottom);
    // Negative because visible points have negative z: with zNear = 1 and zFar = 3 the scale is -1
    // and the offset -2, so z = -1 gives -1 and z = -3 gives 1.
    result(2, 2) = -2.0f / (zFar - zNear);
    result(0, 3) = -(right + left) / (right - left);
    result(1, 3) = -(top + bottom) / (top - bottom);
    result(2, 3) = -(zFar + zNear) / (zFar - zNear);
    result(3, 3) = 1.0f;
    return result;
}

// Column j of the result is a applied to column j of b, so a * b transforms a vector by b first
// and then by a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int i = 0; i < 4; ++i) {
                sum += a(row, i) * b(i, column);
            }
            result(row, column) = sum;
        }
    }
    return result;
}

// The matrix must not send the point to w = 0, because w is the divisor.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * ToVector4(point, 1.0f);
    return ToVector3(result) / result.w;
}

float Matrix4x4::determinant() const {
    return DeterminantOf(MinorsOf(*this));
}

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& a = *this;
    const Minors k = MinorsOf(a);
    const float det = DeterminantOf(k);
    // Compared with exactly zero, as a small determinant does not mean a singular matrix: a
    // uniform scale of 0.01 already gives about 1e-6.
    if (det == 0.0f) {
        return zero();
    }
    const float* s = k.s;
    const float* c = k.c;
    Matrix4x4 b;
    // The adjugate: b(i, j) is the signed minor of a without row j and column i. Columns 0 and 1
    // of b therefore combine a row of the upper half with c, and columns 2 and 3 a row of the
    // lower half with s.
    b(0, 0) = a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3];
    b(0, 1) = -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3];
    b(0, 2) = a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3];
    b(0, 3) = -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3];
    b(1, 0) = -a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1];
    b(1, 1) = a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1];
    b(1, 2) = -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1];
    b(1, 3) = a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1];
    b(2, 0) = a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0];
    b(2, 1) = -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0];
    b(2, 2) = a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0];
    b(2, 3) = -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0];
    b(3, 0) = -a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0];
    b(3, 1) = a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0];
    b(3, 2) = -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0];
    b(3, 3) = a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0];
    // Turns the adjugate into the inverse. For a diagonal of 2, 2, 2, 1 the determinant is 8 and
    // b(0, 0) is 4, which becomes 0.5.
    const float scale = 1.0f / det;
    for (float& entry : b.m) {
        entry *= scale;
    }
    return b;
}

// For a pure rotation this equals the inverse, up to rounding, at much less cost.
Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 result;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            result(column, row) = (*this)(row, column);
        }
    }
    return result;
}

} // namespace Engine
