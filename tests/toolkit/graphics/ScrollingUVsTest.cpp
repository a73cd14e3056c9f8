/*
 * Checks a component that sets a renderer's texture offset from elapsed time. Scenes are loaded
 * from JSON, stepped for some seconds or frames, and then the offset or the captured log is read.
 */
#include "toolkit/graphics/ScrollingUVs.hpp"

#include "support/MotionScene.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"

#include <gtest/gtest.h>

using Brambleton::Utils::Graphics::ScrollingUVs;

namespace {

class ScrollingUVsTest : public MotionTestSupport::MotionScene {};

TEST_F(ScrollingUVsTest, TheOffsetIsTheRateTimesTheTimeOnTheMainTextureOrOnTheBumpMapWhenDisabled) {
    Load(R"({"name": "River", "components": [{"type": "SpriteRenderer"}, {"type": "ScrollingUVs"}]})");
    auto* renderer = Get<Engine::SpriteRenderer>("River");
    ASSERT_NE(renderer, nullptr);
    harness.StepSeconds(10);
    const Engine::Vector2 offset = renderer->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, 10, 0.05f);
    EXPECT_EQ(offset.y, 0);
    harness.StepSeconds(1);
    // An offset that added the whole elapsed time again would be near 21 or beyond.
    EXPECT_NEAR(renderer->GetTextureOffset("_MainTex").x, 11, 0.05f) << "recomputed, not accumulated";

    renderer->SetEnabled(false);
    harness.StepSeconds(1);
    // Time keeps counting while the renderer is disabled, so the other texture gets 12 straight
    // away.
    EXPECT_NEAR(renderer->GetTextureOffset("_BumpMap").x, 12, 0.05f);
    EXPECT_NEAR(renderer->GetTextureOffset("_MainTex").x, 11, 0.05f) << "left where it was";
}

TEST_F(ScrollingUVsTest, AMissingRendererOrMaterialIsAnErrorLoggedOnce) {
    // Capturing starts before the load, so errors raised during loading count too.
    Engine::LogCapture logs;
    Load(R"({"name": "Bare", "components": [{"type": "ScrollingUVs"}]},
            {"name": "Second", "components": [{"type": "SpriteRenderer"}, {"type": "ScrollingUVs", "materialIndex": 1}]})");
    harness.Step(3);
    // Two faulty objects over three frames give two errors, not six.
    EXPECT_EQ(logs.Count(Engine::LogLevel::Error), 2u);
    EXPECT_TRUE(logs.Contains(Engine::LogLevel::Error, "ScrollingUVs on Bare: no renderer on the object"));
    EXPECT_TRUE(
        logs.Contains(Engine::LogLevel::Error, "ScrollingUVs on Second: no material 1 on the renderer"));
}

} // namespace
