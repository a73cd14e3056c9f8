/*
 * Checks a curve that turns nodes and their handles into a polyline of samples, then finds
 * positions by their share of the total length. Evaluation reads the stored polyline and computes
 * it first if there is none, while edits to nodes leave it as it was until ComputePath runs again.
 * World queries place the local curve by an anchor position and a rotation.
 */
#include "toolkit/geometry/Curve.hpp"

#include "engine/math/Quaternion.hpp"

#include <gtest/gtest.h>

using Brambleton::Tools::Curve;
using Brambleton::Tools::NodeData;
using Brambleton::Tools::NodeDataType;
using Engine::Quaternion;
using Engine::Vector3;

namespace {

Curve Line(Vector3 from, Vector3 to, int precision = 10) {
    Curve curve;
    curve.precision = precision;
    curve.path = {NodeData{.name = "a", .position = from}, NodeData{.name = "b", .position = to}};
    return curve;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(CurveTest, AStraightTwoNodePathIsEvaluatedInProportionToDistance) {
    Curve curve = Line({0, 0, 0}, {4, 3, 0});
    struct Case {
        float progress;
        Vector3 expected;
    };
    // Progress outside 0 to 1 is clamped to the ends. A quarter of the 5-unit path is 1.25 units,
    // which is (1, 0.75).
    for (const Case& c : {Case{-1, {0, 0, 0}}, Case{0, {0, 0, 0}}, Case{0.25f, {1, 0.75f, 0}},
                          Case{0.5f, {2, 1.5f, 0}}, Case{1, {4, 3, 0}}, Case{2, {4, 3, 0}}}) {
        SCOPED_TRACE(c.progress);
        ExpectNear(curve.EvalLocal(c.progress), c.expected);
    }
    EXPECT_NEAR(curve.PathLength(), 5.0f, 1e-5f);
    EXPECT_NEAR(curve.path[0].lengthInProgress, 1.0f, 1e-6f);
}

TEST(CurveTest, EachSegmentGivesPrecisionPlusOneSamples) {
    struct Case {
        int nodes;
        int precision;
        std::size_t samples;
    };
    // The count is (nodes - 1) * (precision + 1): four nodes at precision 5 give 3 * 6 = 18.
    // Precision 0 still gives one sample per segment, while a negative precision or a single node
    // gives none.
    for (const Case& c : {Case{3, 10, 22}, Case{2, 10, 11}, Case{4, 5, 18}, Case{2, 1, 2}, Case{1, 10, 0},
                          Case{3, -1, 0}, Case{3, 0, 2}}) {
        SCOPED_TRACE(testing::Message() << c.nodes << " nodes, precision " << c.precision);
        Curve curve;
        curve.precision = c.precision;
        for (int node = 0; node < c.nodes; ++node) {
            curve.path.push_back(NodeData{.position = {static_cast<float>(node), 0, 0}});
        }
        curve.ComputePath();
        EXPECT_EQ(curve.preComputedPath.size(), c.samples);
        if (c.nodes >= 2 && c.precision >= 0) {
            // A segment's first sample repeats the previous segment's last.
            EXPECT_EQ(curve.path.back().preComputedPathStart, -1);
            // The last segment starts at the second to last node: with four nodes at precision 5
            // its samples begin at index 2 * 6 = 12. The final node starts no segment, hence the
            // -1 above.
            EXPECT_EQ(curve.path[c.nodes - 2].preComputedPathStart, (c.nodes - 2) * (c.precision + 1));
        }
    }
}

TEST(CurveTest, SharesOfSegmentsAndSamplesAddUpToTheWhole) {
    Curve curve;
    curve.path = {NodeData{.position = {0, 0, 0}, .controle_n = {0, 2, 0}},
                  NodeData{.position = {3, 0, 0}, .controle_p = {0, 2, 0}, .controle_n = {0, -2, 0}},
                  NodeData{.position = {9, 0, 0}, .controle_p = {0, -1, 0}}};
    curve.ComputePath();
    float nodeShares = 0;
    for (const NodeData& node : curve.path) {
        nodeShares += node.lengthInProgress;
    }
    float sampleShares = 0;
    for (const auto& sample : curve.preComputedPath) {
        sampleShares += sample.lengthInProgress;
    }
    EXPECT_NEAR(nodeShares, 1.0f, 1e-5f);
    EXPECT_NEAR(sampleShares, 1.0f, 1e-5f);
    EXPECT_GT(curve.length, 9.0f); // the handles bend it away from the straight line
    // A sample's share covers the stretch to the next sample, so the last one has nothing to
    // cover.
    EXPECT_EQ(curve.preComputedPath.back().lengthInProgress, 0.0f);
    // The joint between the segments is the middle node.
    ExpectNear(curve.EvalLocal(curve.path[0].lengthInProgress), {3, 0, 0});
}

TEST(CurveTest, EvaluationComputesAMissingPolylineAndAZeroLengthPathStaysPut) {
    // Both nodes coincide, so the total length is zero and shares cannot come from a plain
    // division by it. The polyline still gets its 11 samples.
    Curve curve = Line({1, 1, 0}, {1, 1, 0});
    ExpectNear(curve.EvalLocal(0.5f), {1, 1, 0});
    EXPECT_EQ(curve.preComputedPath.size(), 11u);
    EXPECT_NEAR(curve.length, 0.0f, 1e-5f);
    Curve empty;
    ExpectNear(empty.EvalLocal(0.5f), {0, 0, 0});
}

TEST(CurveTest, WorldEvaluationAndNearestPointGoThroughTheAnchor) {
    Curve curve = Line({0, 0, 0}, {10, 0, 0});
    const Vector3 anchor{5, 5, 0};
    const Quaternion quarterTurn = Quaternion::Euler(0, 0, 90);
    // The local midpoint (5, 0) turns to (0, 5) and moves with the anchor to (5, 10).
    ExpectNear(curve.EvalWorld(anchor, quarterTurn, 0.5f), {5, 10, 0});
    struct Case {
        Vector3 world;
        float progress;
    };
    // Handles on their nodes ease the samples in and out: the one at t = 0.4 lies 3t² - 2t³ = 0.352 along.
    for (const Case& c :
         {Case{{5, 5, 0}, 0}, Case{{4, 8.6f, 0}, 0.352f}, Case{{6, 30, 0}, 1}, Case{{0, 0, 0}, 0}}) {
        SCOPED_TRACE(testing::Message() << c.world.x << ", " << c.world.y);
        // The answer snaps to a sample instead of a point between two. World (4, 8.6) is local
        // (3.6, 1); the closest sample lies at 3.52, so the result is 0.352 and not 0.36. Points
        // beyond an end give 0 or 1.
        EXPECT_NEAR(curve.ClosestNodeOnCurve(anchor, quarterTurn, c.world), c.progress, 1e-5f);
    }
}

TEST(CurveTest, MovingAHandleCouplesTheOtherByTheNodeType) {
    struct Case {
        NodeDataType type;
        Vector3 moved;
        Vector3 other;
        Vector3 expected;
    };
    // Soft points the other handle the opposite way but keeps its length, so (0, 3) becomes (-3,
    // 0); a zero handle has no direction and makes the other zero too. Symmetry mirrors direction
    // and length, and Hard leaves the other handle alone.
    for (const Case& c : {Case{NodeDataType::Soft, {2, 0, 0}, {0, 3, 0}, {-3, 0, 0}},
                          Case{NodeDataType::Soft, {0, 0, 0}, {0, 3, 0}, {0, 0, 0}},
                          Case{NodeDataType::Symmetry, {2, 1, 0}, {0, 3, 0}, {-2, -1, 0}},
                          Case{NodeDataType::Hard, {2, 0, 0}, {0, 3, 0}, {0, 3, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ExpectNear(Curve::MovedControle_s(c.moved, c.other, c.type), c.expected);
        NodeData node{.controle_p = c.other, .controle_n = {}, .type = c.type};
        const NodeData next = Curve::MovedControle_Next(node, c.moved);
        ExpectNear(next.controle_n, c.moved);
        ExpectNear(next.controle_p, c.expected);
        EXPECT_TRUE(next.isDirty);
    }
}

TEST(CurveTest, EditingByIdMarksTheNodeAndLeavesThePolylineAlone) {
    Curve curve = Line({0, 0, 0}, {2, 0, 0});
    curve.ComputePath();
    curve.SwitchNodeType(1, NodeDataType::Soft);
    // Changing the type alone neither moves a handle nor marks the node.
    EXPECT_FALSE(curve.path[1].isDirty);
    curve.path[1].controle_n = {3, 0, 0};
    // The next handle keeps its length of 3 and turns away from (0, -4), giving (0, 3).
    curve.MovedControle_Previous(1, {0, -4, 0});
    ExpectNear(curve.path[1].controle_n, {0, 3, 0});
    curve.MoveNode(1, {6, 0, 0});
    curve.MoveNode(7, {6, 0, 0}); // no such node
    EXPECT_TRUE(curve.path[1].isDirty);
    // The end is still the old (2, 0), since the moved node only reaches the polyline through
    // ComputePath below.
    ExpectNear(curve.EvalLocal(1), {2, 0, 0});
    curve.ComputePath();
    ExpectNear(curve.EvalLocal(1), {6, 0, 0});
}

} // namespace
