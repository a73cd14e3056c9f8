#include "game/motion/FollowPath.hpp"

#include "support/MotionScene.hpp"

#include <gtest/gtest.h>

using Brambleton::Nookfinder::FollowPath;

namespace {

class FollowPathTest : public MotionTestSupport::MotionScene {
protected:
    // A straight path four units long, eased at both ends by its handles, from an anchor at (1, 1).
    void LoadWalker(const std::string& settings) {
        content.Write("Data/Line.json", R"({"type": "PathSaved", "path": {"precision": 20, "path": [
            {"position": [0, 0, 0], "controle_n": [1, 0, 0]}, {"position": [4, 0, 0], "controle_p": [-1, 0, 0]}]}})");
        Load(R"({"name": "Anchor", "transform": {"position": [1, 1, 0]}},
                {"name": "Walker", "transform": {"position": [0, 0, 2]},
                 "components": [{"type": "SpriteRenderer"},
                                {"type": "FollowPath", "path": {"asset": "Data/Line.json"}, "anchor": "Anchor",
                                 "lapDuration": 2, "picture": "Walker:SpriteRenderer", )" +
             settings + "}]}");
    }

    Engine::Vector3 WalkerAt() { return Find("Walker")->transform()->position(); }
    bool Mirrored() { return Get<Engine::SpriteRenderer>("Walker")->flipX; }
};

TEST_F(FollowPathTest, WalksAtAnEvenSpeedFromTheAnchorAndFacesWhereItGoes) {
    LoadWalker(R"("pictureFacesLeft": true)");
    EXPECT_NEAR(WalkerAt().x, 1.0f, 1e-4f);
    EXPECT_EQ(WalkerAt().z, 2.0f);
    harness.StepSeconds(0.5f);
    // A quarter of the time is a quarter of the length, though the handles bunch the samples.
    EXPECT_NEAR(WalkerAt().x, 2.0f, 0.05f);
    EXPECT_NEAR(WalkerAt().y, 1.0f, 1e-4f);
    EXPECT_TRUE(Mirrored());
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(WalkerAt().x, 4.0f, 0.05f);
    // The lap starts again at the beginning.
    harness.StepSeconds(0.6f);
    EXPECT_LT(WalkerAt().x, 1.5f);
}

TEST_F(FollowPathTest, PingPongComesBackTheSameWay) {
    LoadWalker(R"("pingPong": true, "progress": 0.5)");
    harness.StepSeconds(1.5f); // to the end and a quarter back
    EXPECT_NEAR(WalkerAt().x, 4.0f, 0.05f);
    EXPECT_FALSE(Mirrored());
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(WalkerAt().x, 2.0f, 0.05f);
}

} // namespace
