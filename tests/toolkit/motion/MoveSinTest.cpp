/*
 * Loads one swinging object for each setting of the two direction flags and compares its position
 * with a sine worked out from the engine's clock.
 */
#include "toolkit/motion/MoveSin.hpp"

#include "support/MotionScene.hpp"

#include "engine/runtime/Time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Engine::Vector3;

namespace {

class MoveSinTest : public MotionTestSupport::MotionScene {};

TEST_F(MoveSinTest, SwingsAboutTheStartAlongOneAxisSidewaysWinningOverUpAndDown) {
    const struct {
        const char* name;
        bool leftRight;
        bool upDown;
        Vector3 axis;
    } cases[] = {
        {"sideways", true, false, {1, 0, 0}},
        {"up and down", false, true, {0, 1, 0}},
        {"both: sideways only", true, true, {1, 0, 0}},
        {"neither: still", false, false, {0, 0, 0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Load(R"({"name": "Bob", "transform": {"position": [1, 2, 3]}, "components": [{"type": "MoveSin",
            "delta": 0.5, "speed": 3, "leftRight": )" +
             std::string(row.leftRight ? "true" : "false") + R"(, "upDown": )" +
             (row.upDown ? "true" : "false") + "}]}");
        harness.StepSeconds(0.4f);
        // Read from the clock rather than from the 0.4 seconds stepped, so the value holds even if
        // the clock did not start this row at zero.
        const float swing = 0.5f * std::sin(Engine::Time::time() * 3);
        // Near a zero of the sine a still object would pass for a swinging one, so such a moment
        // fails the test.
        ASSERT_GT(std::abs(swing), 0.05f);
        const Vector3 expected = Vector3{1, 2, 3} + row.axis * swing;
        const Vector3 actual = Find("Bob")->transform()->position();
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
}

} // namespace
