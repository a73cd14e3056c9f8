/*
 * Checks how players and emitter holders end: an abort gets through the pause of a player, but
 * waits for the resume of an emitter holder. Probes stand in for real sounds or effects, and the
 * harness steps move them on.
 */
#include "toolkit/core/player/Player.hpp"
#include "toolkit/interaction/EmitterContainer.hpp"

#include "support/TempContent.hpp"
#include "tests/toolkit/interaction/InteractionProbes.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using Brambleton::Tools::EmitterContainer;
using InteractionProbes::ProbeController;

namespace {

class PlayerTest : public ::testing::Test {
protected:
    // Must stay above the harness, whose initialiser reads the root and which is destroyed before
    // the folder.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
};

// An endless emitter holder that counts its releases.
class EndlessEmitter : public EmitterContainer<int> {
public:
    int released = 0;

    EndlessEmitter() { onRelease.push_back(ContainerEvent::Of<&EndlessEmitter::Count>(this)); }
    void Count(const std::string&, int&) { ++released; }

protected:
    // The holder has no end of its own, so a release counted in a test comes from the abort.
    bool ReleaseCondition() override { return false; }
    void Releasing() override {}
    void Updating() override {}
    void Pausing() override {}
    void Resuming() override {}
};

TEST_F(PlayerTest, ResetWithoutAMeaningRaisesTheError) {
    InteractionProbes::ProbePlayer player;
    try {
        player.Reset();
        FAIL() << "Reset did not throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Si c'est call, c'est que tu en as besoin, donc implemente le :]]]");
    }
}

TEST_F(PlayerTest, APausedPlayerWaitsButReleasesOnTheTickAfterAnAbort) {
    auto* controller = Engine::GameObject::Create("Probe")->AddComponent<ProbeController>();
    controller->Define({"a"}, 0.5f);
    controller->Play(0);
    controller->Pause("a");
    harness.StepSeconds(1.f);
    EXPECT_EQ(controller->Live("a"), 1u);
    controller->Abort("a");
    // One step is enough, with the player still paused.
    harness.Step();
    EXPECT_EQ(controller->Live("a"), 0u);
}

TEST_F(PlayerTest, APausedEmitterHolderStaysThroughAnAbortUntilResumed) {
    EndlessEmitter emitter;
    emitter.Hold();
    emitter.Pause();
    emitter.Abort();
    harness.Step(3);
    EXPECT_EQ(emitter.released, 0);
    emitter.Resume();
    harness.Step();
    EXPECT_EQ(emitter.released, 1);
    // Further steps must not count the same release again.
    harness.Step(2);
    EXPECT_EQ(emitter.released, 1);
}

} // namespace
