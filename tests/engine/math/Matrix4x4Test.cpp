/*
 * Checks how Matrix4x4 lays out its elements, builds from position, rotation and scale,
 * multiplies, inverts and projects. Matrices come from the factory functions or from entries
 * written by hand, then pass through the operation under test. Results that involve rounding are
 * compared through Near, while exact ones use EXPECT_EQ.
 */
#include "engine/math/Matrix4x4.hpp"

#include "MathTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;
using Engine::Vector4;
using MathTest::Near;

Matrix4x4 Rotation(Quaternion q) {
    return Matrix4x4::TRS({}, q, Vector3::one());
}

TEST(Matrix4x4Test, StorageIsColumnMajor) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {4, 5, 6});
    // The flat index is column * 4 + row, so m[12] is row 0 of column 3, the x position. The call
    // operator takes the row first, so m(1, 3) is the y position.
    EXPECT_EQ(m.m[12], 1);
    EXPECT_EQ(m(1, 3), 2);
    EXPECT_EQ(m.GetColumn(3), (Vector4{1, 2, 3, 1}));
    EXPECT_EQ(m.GetColumn(1), (Vector4{0, 5, 0, 0}));
    EXPECT_EQ(m.transpose()(3, 2), 3);
    EXPECT_EQ(m.transpose().transpose(), m);
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenMoves) {
    const Vector3 position{1, -2, 5};
    const Quaternion rotation = Quaternion::Euler(30, 60, -15);
    const Vector3 scale{2, 3, 0.5f};
    const Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 point{0.5f, 1, -2};
    const Vector3 expected = position + rotation * Vector3::Scale(scale, point);
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(point), expected));
    EXPECT_TRUE(Near(m.MultiplyPoint(point), expected));
    EXPECT_TRUE(Near(m.MultiplyVector(point), rotation * Vector3::Scale(scale, point)));
    EXPECT_TRUE(Near(m, Matrix4x4::TRS(position, Quaternion::identity(), Vector3::one()) *
                            Rotation(rotation) * Matrix4x4::TRS({}, Quaternion::identity(), scale)));
}

TEST(Matrix4x4Test, QuaternionCompositionMatchesMatrixProduct) {
    const Quaternion a = Quaternion::Euler(10, 80, 45);
    const Quaternion b = Quaternion::Euler(-60, 5, 170);
    EXPECT_TRUE(Near(Rotation(a * b), Rotation(a) * Rotation(b)));
    // Rules out a product taken in reverse, since these two turns do not commute.
    EXPECT_FALSE(Near(Rotation(a * b), Rotation(b) * Rotation(a)));
}

TEST(Matrix4x4Test, InverseTimesMatrixIsIdentity) {
    Matrix4x4 general;
    const float entries[16] = {2, 0, 1, 3, -1, 4, 0, 1, 0.5f, 2, 3, -2, 1, 1, 0, 5};
    std::copy(std::begin(entries), std::end(entries), general.m);
    const Matrix4x4 cases[] = {
        Matrix4x4::identity(),
        Matrix4x4::TRS({3, -1, 7}, Quaternion::Euler(20, 130, -40), {2, 0.5f, 4}),
        Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.3f, 1000),
        general,
    };
    for (const Matrix4x4& m : cases) {
        EXPECT_TRUE(Near(m.inverse() * m, Matrix4x4::identity()));
        EXPECT_TRUE(Near(m * m.inverse(), Matrix4x4::identity()));
    }
    // A zero y scale makes the determinant zero, and inverse() answers that with the zero matrix.
    EXPECT_EQ(Matrix4x4::TRS({}, Quaternion::identity(), {1, 0, 1}).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, MultiplyPointDividesByW) {
    Matrix4x4 m = Matrix4x4::identity();
    // The bottom row becomes (0, 0, 1, 0), so the point (2, 4, 2) gets w = 2 and MultiplyPoint
    // halves it to (1, 2, 1). MultiplyPoint3x4 leaves that row out.
    m(3, 3) = 0;
    m(3, 2) = 1; // w = z
    EXPECT_TRUE(Near(m.MultiplyPoint({2, 4, 2}), {1, 2, 1}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4({2, 4, 2}), {2, 4, 2}));
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToClipSpace) {
    const Matrix4x4 m = Matrix4x4::Ortho(-4, 6, -1, 3, 1, 11);
    // Near and far are distances along -z: near 1 is z = -1 and maps to -1, far 11 is z = -11 and
    // maps to 1. The middle of the box, (1, 1, -6), lands on the origin.
    EXPECT_TRUE(Near(m.MultiplyPoint({-4, -1, -1}), {-1, -1, -1}));
    EXPECT_TRUE(Near(m.MultiplyPoint({6, 3, -11}), {1, 1, 1}));
    EXPECT_TRUE(Near(m.MultiplyPoint({1, 1, -6}), {0, 0, 0}));
}

} // namespace
