/*
 * Covers the edge rules of the simple shapes and the arithmetic of colors. The rectangle, box and
 * plane tests put points and rays on, just inside and just outside a boundary, because that is
 * where inclusive and exclusive rules differ. Ray queries return whether they hit and write the
 * distance through an out parameter, so the tests check the two separately. The color test covers
 * rounding, clamping and component products.
 */
#include "engine/math/Bounds.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Plane.hpp"
#include "engine/math/Ray.hpp"
#include "engine/math/Rect.hpp"

#include "MathTestSupport.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Bounds;
using Engine::Color;
using Engine::Color32;
using Engine::Plane;
using Engine::Ray;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;
using MathTest::Near;

TEST(RectTest, ContainsIncludesMinimumAndExcludesMaximumEdges) {
    // The corners (1, 2) and (4, 6) become position (1, 2) with size (3, 4). With the maximum
    // edges left out, rectangles set side by side never share a point.
    const Rect rect = Rect::MinMaxRect(1, 2, 4, 6);
    EXPECT_EQ(rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(rect.center(), (Vector2{2.5f, 4}));
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{1, 2}, true},  {{2, 3}, true},       {{3.999f, 5.999f}, true}, {{4, 3}, false},
        {{2, 6}, false}, {{0.999f, 3}, false}, {{2, 1.999f}, false},     {{4, 6}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST(RectTest, TouchingRectsDoNotOverlap) {
    const Rect rect{0, 0, 2, 2};
    EXPECT_TRUE(rect.Overlaps({1, 1, 2, 2}));
    EXPECT_TRUE(rect.Overlaps({0.5f, 0.5f, 0.1f, 0.1f}));
    // Shares only the edge x = 2, and the next one only y = 0, so neither has any common area.
    EXPECT_FALSE(rect.Overlaps({2, 0, 1, 1}));
    EXPECT_FALSE(rect.Overlaps({0, -1, 1, 1}));
}

TEST(BoundsTest, IntersectRayReportsTheEntryDistance) {
    // The box reaches from z = 9 to 11 and from -1 to 1 in x and y. The ray from (-5, 0, 5) along
    // (1, 0, 1) moves 4 units on both axes to enter at (-1, 0, 9), hence 4 * sqrt(2): the distance
    // is measured in world units even though the direction passed in is not of unit length.
    const Bounds box = Bounds::Make({0, 0, 10}, {2, 2, 2});
    const struct {
        Vector3 origin, direction;
        bool hit;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, true, 9},      // straight on
        {{0, 0, 0}, {0, 0, -1}, false, 0},    // pointing away
        {{0, 0, 10}, {1, 0, 0}, true, 0},     // starting inside
        {{0, 1, 0}, {0, 0, 1}, true, 9},      // grazing the top face
        {{0, 1.01f, 0}, {0, 0, 1}, false, 0}, // just above it
        {{-5, 0, 5}, {1, 0, 1}, true, 4 * std::sqrt(2.0f)},
        {{5, 5, 5}, {-1, -1, 1}, true, 4 * std::sqrt(3.0f)},
        {{5, 0, 5}, {-1, 0, 0}, false, 0},
    };
    for (const auto& c : cases) {
        float distance = -1;
        const Ray ray = Ray::Make(c.origin, c.direction);
        ASSERT_EQ(box.IntersectRay(ray, distance), c.hit) << c.origin << " " << c.direction;
        // On a miss the distance is left unchecked, so the 0 in those rows is only a filler.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.origin << " " << c.direction;
        }
    }
}

TEST(BoundsTest, EncapsulateGrowsToHoldThePoint) {
    Bounds box = Bounds::Make({}, {2, 2, 2});
    EXPECT_TRUE(box.Contains({1, -1, 1}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    // Only the maximum x moves, from 1 to 3, so the centre shifts as well. A point already inside,
    // added below, changes nothing.
    box.Encapsulate({3, 0, 0});
    EXPECT_EQ(box.min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(box.max(), (Vector3{3, 1, 1}));
    EXPECT_EQ(box.size(), (Vector3{4, 2, 2}));
    box.Encapsulate({0, 0, 0});
    EXPECT_EQ(box.size(), (Vector3{4, 2, 2}));
}

TEST(PlaneTest, RaycastFindsCrossingsInFrontOnly) {
    // The normal is given with length 3 but works as (0, 0, -1), so the point at z = 2 lies 3
    // units on its positive side.
    const Plane plane = Plane::FromNormalAndPoint({0, 0, -3}, {0, 0, 5});
    EXPECT_FLOAT_EQ(plane.GetDistanceToPoint({1, 1, 2}), 3);
    float enter = 0;
    ASSERT_TRUE(plane.Raycast(Ray::Make({1, 2, 0}, {0, 0, 1}), enter));
    EXPECT_FLOAT_EQ(enter, 5);
    EXPECT_TRUE(Near(Ray::Make({1, 2, 0}, {0, 0, 1}).GetPoint(enter), {1, 2, 5}));
    EXPECT_FALSE(plane.Raycast(Ray::Make({1, 2, 0}, {0, 0, -1}), enter));
    // A plane behind the ray returns false yet still writes the negative distance, while a
    // parallel ray writes 0. Only the return value tells a hit from a miss.
    EXPECT_FLOAT_EQ(enter, -5);
    EXPECT_FALSE(plane.Raycast(Ray::Make({1, 2, 0}, {1, 0, 0}), enter));
    EXPECT_EQ(enter, 0);
}

TEST(ColorTest, ByteConversionRoundsAndClamps) {
    // Half of 255 is 127.5, which rounds up to 128; -1 and 2 are clamped to 0 and 255.
    EXPECT_EQ((Engine::ToColor32(Color{1, 0.5f, -1, 2})), (Color32{255, 128, 0, 255}));
    EXPECT_EQ((Engine::ToColor32(Engine::ToColor(Color32{12, 200, 0, 77}))), (Color32{12, 200, 0, 77}));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2), Color::white());
    EXPECT_EQ((Color::white() * Color{0.5f, 0.25f, 1, 0}), (Color{0.5f, 0.25f, 1, 0}));
    EXPECT_EQ(Color::white() * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

} // namespace
