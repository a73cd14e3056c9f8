/*
 * Checks how animation clips pose a Transform over time: loop modes, local and world spaces,
 * aborts, limits on instances and single poses without a controller. The controller tests build a
 * clip with a simple curve, wrap it in an entry, call Play with the entry's index, step the
 * harness and then read the target's pose or count the live players. Since a frame lasts 0.25
 * seconds, a pass of one second takes four frames and each expected value can be worked out by
 * counting steps. Other tests fill a player by hand or call EasyUpdate directly and step no
 * frames.
 */
#include "toolkit/animation/AnimationMinifiedController.hpp"

#include "support/TempContent.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Brambleton::Tools::AnimationClipMinified;
using Brambleton::Tools::AnimationMinifiedContainer;
using Brambleton::Tools::AnimationMinifiedController;
using Brambleton::Tools::AnimationMinifiedPlayer;
using ELoop = AnimationClipMinified::ELoop;
using ESpace = AnimationClipMinified::ESpace;
using Engine::Vector3;

namespace {

// Frames of a quarter second, so that clocks land on the ends of passes exactly.
class AnimationMinifiedTest : public ::testing::Test {
protected:
    // A clip whose position rises linearly along `axis` from 0 to 1 over the pass.
    std::unique_ptr<AnimationClipMinified> Clip(float duration, ELoop loop,
                                                ESpace space = ESpace::Force_Local, int axis = 0) {
        // The keys run over progress 0 to 1, so `duration` stretches the pass without changing the
        // values. The two other axes hold 0, which a forced space writes over whatever the target
        // had there.
        auto clip = std::make_unique<AnimationClipMinified>();
        clip->duration = duration;
        clip->loop = loop;
        clip->space = space;
        clip->position.isUse = true;
        for (int index = 0; index < 3; ++index) {
            clip->position.curve._curves[static_cast<std::size_t>(index)] =
                index == axis ? Engine::AnimationCurve::Linear(0, 0, 1, 1)
                              : Engine::AnimationCurve::Constant(0, 1, 0);
        }
        return clip;
    }

    // A controller on its own object with one entry per clip, all animating `target`.
    AnimationMinifiedController* Controller(const std::vector<AnimationClipMinified*>& clips,
                                            float timeScale = 1) {
        // The caller keeps owning the clips and must hold them for as long as the controller plays
        // them. Entries are named by position, "clip0", "clip1" and so on, the ids that Live and
        // GetPlayers are asked for.
        auto* controller = Engine::GameObject::Create("Toy")->AddComponent<AnimationMinifiedController>();
        for (std::size_t index = 0; index < clips.size(); ++index) {
            AnimationMinifiedContainer entry;
            entry.name.value = "clip" + std::to_string(index);
            entry.clip = clips[index];
            entry.target = target;
            entry.timeScale = timeScale;
            controller->resources.push_back(entry);
        }
        return controller;
    }

    // An id without a player list counts as 0, so a released clip and one that never played look
    // the same here.
    static std::size_t Live(const AnimationMinifiedController& controller, const std::string& id) {
        const auto players = controller.GetPlayers(id);
        return players ? players->size() : 0;
    }

    // The order of these members matters: the harness takes the folder's path, and the target can
    // only be created once the harness runs.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root(), .fixedStep = 0.25f}};
    Engine::GameObject* target = Engine::GameObject::Create("Target");
};

struct ProgressCase {
    const char* name;
    ELoop loop;
    float timeScale;
    // The position after each frame; a clip that does not loop ends on its first frame.
    std::vector<float> expected;
};

class AnimationMinifiedProgressTest : public AnimationMinifiedTest,
                                      public ::testing::WithParamInterface<ProgressCase> {};

// Ping-pong turns at each end, also when the clock lands on the end exactly; a 2-second loop at half time
// scale wraps every second.
TEST_P(AnimationMinifiedProgressTest, FramesFollowTheLoopMode) {
    const ProgressCase& given = GetParam();
    // The time scale multiplies the clip's length, so the loop's 2 seconds at 0.5 make a pass of
    // one second like the other modes, and each frame moves the position by 0.25.
    auto clip = Clip(given.loop == ELoop::Loop ? 2.f : 1.f, given.loop);
    AnimationMinifiedController* controller = Controller({clip.get()}, given.timeScale);
    controller->Play(0);
    for (std::size_t frame = 0; frame < given.expected.size(); ++frame) {
        harness.Step();
        EXPECT_FLOAT_EQ(target->transform()->localPosition().x, given.expected[frame])
            << "frame " << frame + 1;
    }
}

// PingPong reaches 1 on frame 4, is back at 0 on frame 8 and rises again on frame 9. The loop
// shows 0 on frame 4, never 1, because the end of a pass already counts as the start of the next.
// None also shows 0 on frame 4, with goBackToFirstFrameAtEnd left at its default.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimationMinifiedProgressTest,
    ::testing::Values(
        ProgressCase{"PingPong", ELoop::PingPong, 1, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f}},
        ProgressCase{"LoopAtHalfTimeScale", ELoop::Loop, 0.5f, {0.25f, 0.5f, 0.75f, 0, 0.25f, 0.5f}},
        ProgressCase{"None", ELoop::None, 1, {0.25f, 0.5f, 0.75f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationMinifiedTest, PingPongProgressAtTheQuarterPoints) {
    auto clip = Clip(1, ELoop::PingPong);
    AnimationMinifiedPlayer player;
    player.elements = clip.get();
    player.totalDuration = 1;
    // Sampled at 0.25, 0.75, 1.25 and 1.75 seconds.
    const float advances[] = {0.25f, 0.5f, 0.5f, 0.5f};
    const float expected[] = {0.25f, 0.75f, 0.75f, 0.25f};
    for (int sample = 0; sample < 4; ++sample) {
        player.loopProgress += advances[sample];
        EXPECT_FLOAT_EQ(player.frameProgress(), expected[sample]) << "sample " << sample;
    }
}

TEST_F(AnimationMinifiedTest, TheLoopAtHalfTimeScaleLastsOneSecondAndIsEndless) {
    auto clip = Clip(2, ELoop::Loop);
    AnimationMinifiedController* controller = Controller({clip.get()}, 0.5f);
    controller->Play(0);
    const AnimationMinifiedPlayer* player = controller->GetPlayers("clip0")->front();
    EXPECT_FLOAT_EQ(player->totalDuration, 1);
    // A lifetime of -1 stands for endless. The ten seconds below are ten full passes, after which
    // the one player must still be live.
    EXPECT_EQ(player->Lifetime(), -1);
    harness.StepSeconds(10);
    EXPECT_EQ(Live(*controller, "clip0"), 1u);
}

// A clip that does not loop ends on its last keys, or with goBackToFirstFrameAtEnd on its first frame,
// and releases itself on that frame.
TEST_F(AnimationMinifiedTest, AClipThatDoesNotLoopEndsOnItsFirstOrLastFrame) {
    for (const bool backToFirst : {false, true}) {
        auto clip = Clip(1, ELoop::None);
        clip->goBackToFirstFrameAtEnd = backToFirst;
        AnimationMinifiedController* controller = Controller({clip.get()});
        controller->Play(0);
        // Four frames of 0.25 land exactly on the end of the one-second pass, the frame on which
        // the clip both takes its final pose and leaves the player list.
        harness.Step(4);
        EXPECT_FLOAT_EQ(target->transform()->localPosition().x, backToFirst ? 0.f : 1.f) << backToFirst;
        EXPECT_EQ(Live(*controller, "clip0"), 0u);
        // Two more frames show that the released player no longer touches the pose.
        harness.Step(2);
        EXPECT_FLOAT_EQ(target->transform()->localPosition().x, backToFirst ? 0.f : 1.f) << backToFirst;
    }
}

struct SpaceCase {
    const char* name;
    ESpace space;
    // Halfway through a pass that raises the target by one unit.
    Vector3 expectedLocal;
};

class AnimationMinifiedSpaceTest : public AnimationMinifiedTest,
                                   public ::testing::WithParamInterface<SpaceCase> {};

// The target sits at local (2, 3, 0) under a parent at (10, 0, 0).
TEST_P(AnimationMinifiedSpaceTest, RelativeClipsAddToTheStartForcedOnesPlace) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    target->transform()->SetParent(parent->transform(), false);
    target->transform()->SetLocalPosition({2, 3, 0});
    auto clip = Clip(1, ELoop::Loop, GetParam().space, 1);
    Controller({clip.get()})->Play(0);
    harness.Step(2);
    EXPECT_EQ(target->transform()->localPosition(), GetParam().expectedLocal);
}

// The target starts at world (12, 3, 0). Relative clips add 0.5 to y, and since the parent is only
// shifted, local and world give the same local result. Force_Local writes (0, 0.5, 0) as it is;
// Force_World writes it as the world position, which under the parent at x = 10 is local x = 0 -
// 10 = -10.
INSTANTIATE_TEST_SUITE_P(Spaces, AnimationMinifiedSpaceTest,
                         ::testing::Values(SpaceCase{"Relatif_Local", ESpace::Relatif_Local, {2, 3.5f, 0}},
                                           SpaceCase{"Force_Local", ESpace::Force_Local, {0, 0.5f, 0}},
                                           SpaceCase{"Relatif_World", ESpace::Relatif_World, {2, 3.5f, 0}},
                                           SpaceCase{"Force_World", ESpace::Force_World, {-10, 0.5f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// World scale is set with the target off its parent for a moment: under a parent scaled 2, the forced world
// scale of 0.5 halfway through the default curves is a local scale of 0.25, and the parent stays.
TEST_F(AnimationMinifiedTest, WorldScaleKeepsTheParent) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    target->transform()->SetParent(parent->transform(), false);
    auto clip = Clip(1, ELoop::Loop, ESpace::Force_World);
    // With the position switched off, the scale is the only thing this clip drives.
    clip->position.isUse = false;
    clip->scale.isUse = true;
    Controller({clip.get()})->Play(0);
    harness.Step(2);
    EXPECT_EQ(target->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(target->transform()->lossyScale().y, 0.5f);
    EXPECT_FLOAT_EQ(target->transform()->localScale().y, 0.25f);
}

// Aborting puts back position, scale and angles as they were when the clip started, also those the clip
// does not animate; without resetToInitialStateWhenAborted the pose stays.
TEST_F(AnimationMinifiedTest, AnAbortRestoresTheStartingPoseWhenTheClipAsks) {
    for (const bool reset : {true, false}) {
        target->transform()->SetLocalPosition({1, 2, 0});
        target->transform()->SetLocalScale({2, 2, 1});
        target->transform()->SetLocalEulerAngles({0, 0, 30});
        auto clip = Clip(1, ELoop::Loop);
        clip->resetToInitialStateWhenAborted = reset;
        AnimationMinifiedController* controller = Controller({clip.get()});
        controller->Play(0);
        harness.Step(2);
        // Scale and angles change after the start, and the clip drives neither, so the old values
        // can only come back from a pose stored when the clip began.
        target->transform()->SetLocalScale({5, 5, 1});
        target->transform()->SetLocalEulerAngles({0, 0, 90});
        controller->Abort();
        // Abort is carried out on the next frame, so the player is counted after this step.
        harness.Step();
        EXPECT_EQ(Live(*controller, "clip0"), 0u);
        const Engine::Transform& placed = *target->transform();
        if (reset) {
            EXPECT_EQ(placed.localPosition(), (Vector3{1, 2, 0}));
            EXPECT_EQ(placed.localScale(), (Vector3{2, 2, 1}));
            EXPECT_NEAR(placed.localEulerAngles().z, 30, 1e-3);
        } else {
            // The frame that ends the clip still advances it: two steps gave 0.5, and the step
            // after Abort brings 0.75.
            EXPECT_FLOAT_EQ(placed.localPosition().x, 0.75f);
            EXPECT_EQ(placed.localScale(), (Vector3{5, 5, 1}));
        }
    }
}

TEST_F(AnimationMinifiedTest, OnlyTheLastInstanceRuns) {
    auto first = Clip(1, ELoop::Loop);
    auto second = Clip(1, ELoop::Loop, ESpace::Force_Local, 1);
    AnimationMinifiedController* controller = Controller({first.get(), second.get()});
    controller->onlyLastOneInstance = true;

    controller->Play(0);
    harness.Step(2);
    controller->Play(0);
    // The replaced player is gone as soon as Play returns, with no frame in between.
    EXPECT_EQ(Live(*controller, "clip0"), 1u);
    harness.Step();
    // Restarted in place rather than doubled: a quarter into a new pass.
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, 0.25f);

    // The limit covers the whole controller, not one entry: starting clip1 also ends clip0.
    controller->Play(1);
    harness.Step();
    EXPECT_EQ(Live(*controller, "clip0"), 0u);
    EXPECT_EQ(Live(*controller, "clip1"), 1u);

    // Without the switch both run.
    controller->onlyLastOneInstance = false;
    // The clip1 player from before is still live, so this call makes it two.
    controller->Play(1);
    EXPECT_EQ(Live(*controller, "clip1"), 2u);
}

TEST_F(AnimationMinifiedTest, AnUnauthoredTimeScalePlaysNothingAndSaysSo) {
    auto clip = Clip(1, ELoop::Loop);
    // A time scale of 0 would make a pass of no length. Play then creates no player and logs
    // exactly one error.
    AnimationMinifiedController* controller = Controller({clip.get()}, 0);
    controller->Play(0);
    EXPECT_EQ(Live(*controller, "clip0"), 0u);
    EXPECT_EQ(harness.logs().Count(Engine::LogLevel::Error), 1u);
}

// One call of EasyUpdate at `time` seconds on a clip of 2 seconds.
struct EasyCase {
    const char* name;
    ELoop loop;
    bool backToFirst;
    float time;
    // -1: the pose is left as it was.
    float expected;
};

class AnimationMinifiedEasyTest : public AnimationMinifiedTest,
                                  public ::testing::WithParamInterface<EasyCase> {};

TEST_P(AnimationMinifiedEasyTest, EasyUpdatePosesOnce) {
    const EasyCase& given = GetParam();
    auto clip = Clip(2, given.loop);
    clip->goBackToFirstFrameAtEnd = given.backToFirst;
    // The starting x of -1 is a value the curve never gives, so an untouched pose can be told from
    // the first frame, which is 0.
    target->transform()->SetLocalPosition({-1, 0, 0});
    AnimationClipMinified::EasyUpdate(*target->transform(), *clip, given.time);
    EXPECT_FLOAT_EQ(target->transform()->localPosition().x, given.expected);
}

// Progress is the time within the pass over the length: 1 / 2 = 0.5, and 5 seconds are two full
// passes and 1 second, again 0.5. At 3 seconds a clip that does not loop is past its end, and
// goBackToFirstFrameAtEnd decides between its first frame and no change at all.
INSTANTIATE_TEST_SUITE_P(Cases, AnimationMinifiedEasyTest,
                         ::testing::Values(EasyCase{"Within", ELoop::None, true, 1, 0.5f},
                                           EasyCase{"LoopWraps", ELoop::Loop, true, 5, 0.5f},
                                           EasyCase{"PingPongWrapsWithoutTurning", ELoop::PingPong, true, 3,
                                                    0.5f},
                                           EasyCase{"PastTheEndBackToFirst", ELoop::None, true, 3, 0},
                                           EasyCase{"PastTheEndKeepsThePose", ELoop::None, false, 3, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The id is the curve's index in customCurve, -1 for an unknown name. The curve rises from 0 to 4,
// so a progress of 0.25 evaluates to 1.
TEST_F(AnimationMinifiedTest, CustomCurvesAreFoundByNameAndSampledAtTheProgress) {
    auto clip = Clip(1, ELoop::Loop);
    clip->customCurve.push_back({"glow", Engine::AnimationCurve::Linear(0, 0, 1, 4)});
    AnimationMinifiedPlayer player;
    player.elements = clip.get();
    player.totalDuration = 1;
    player.loopProgress = 0.25f;
    EXPECT_EQ(player.GetCustomSettingId("glow"), 0);
    EXPECT_EQ(player.GetCustomSettingId("missing"), -1);
    EXPECT_FLOAT_EQ(player.Eval("glow"), 1);
}

} // namespace
