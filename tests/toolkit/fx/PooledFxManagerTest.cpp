/*
 * Plays particle effects through a pooled manager inside an engine harness and watches how
 * instances leave and rejoin the stack of idle ones. The fixture writes templates and a scene to
 * temporary content, loads the scene, steps once and then fetches the manager that the tests
 * share. A test plays a template, advances simulated time and compares the stack's size with the
 * effect's duration, so results depend on simulated seconds rather than on the wall clock.
 */
#include "toolkit/fx/PooledFxManager.hpp"

#include "support/TempContent.hpp"
#include "toolkit/fx/FxController.hpp"

#include "engine/resources/AssetStore.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <memory>

using Brambleton::Tools::FxController;
using Brambleton::Tools::FxPlayer;
using Brambleton::Tools::PooledFxManager;
using Engine::ParticleSystem;
using FollowMode = Brambleton::Tools::FxPlayer::FollowMode;

namespace {

// The settings are spliced in after a trailing comma, so they must hold at least one key. With
// playOnAwake off, nothing emits until the manager plays it.
std::string System(const std::string& settings) {
    return R"({"type": "ParticleSystem", "playOnAwake": false, "rateOverTime": 30, "startLifetime": 0.5, )" +
           settings + "}";
}

// A scene with the manager and a toy whose one entry follows it entirely, with three effect templates: a
// one-second sparkle, a pair of systems emitting for 0.5 and 2 seconds, and a looping fountain.
class PooledFxTest : public ::testing::Test {
protected:
    PooledFxTest() {
        content.Write("Templates/Sparkle.json", R"({"object": {"name": "Sparkle", "components": [)" +
                                                    System(R"("duration": 1)") + "]}}");
        content.Write("Templates/Pair.json", R"({"object": {"name": "Pair", "components": [)" +
                                                 System(R"("duration": 0.5)") +
                                                 R"(], "children": [{"name": "Trail", "components": [)" +
                                                 System(R"("duration": 2)") + "]}]}}");
        content.Write("Templates/Fountain.json", R"({"object": {"name": "Fountain", "components": [)" +
                                                     System(R"("duration": 1, "loop": true)") + "]}}");
        // The toy stands at (2, 3, 0) and its entry has the offset (1, 0, 0), so a burst starts at
        // (3, 3, 0).
        content.Write("Scenes/Garden.json", R"({"objects": [
            {"name": "Fx", "components": [{"type": "PooledFxManager"}]},
            {"name": "Toy", "transform": {"position": [2, 3, 0]}, "components": [{"type": "FxController",
                "resources": [{"name": {"value": "burst"}, "particles": {"asset": "Templates/Sparkle.json"},
                               "follow": "All", "offset": [1, 0, 0]}]}]}]})");
        harness = std::make_unique<Engine::Harness>(Engine::RuntimeOptions{.content = content.root()});
        EXPECT_TRUE(harness->LoadScene("Scenes/Garden.json").ok());
        harness->Step();
        manager = PooledFxManager::Instance();
    }
    // Runs after each test body, so an error logged anywhere during a test fails that test.
    ~PooledFxTest() override { EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error), 0u); }

    static const Engine::GameObject* Template(const std::string& name) {
        return dynamic_cast<Engine::GameObject*>(
            *Engine::AssetStore::Current().Load("Templates/" + name + ".json"));
    }
    static FxPlayer* Play(const std::string& name, Engine::Vector3 position = {}) {
        return PooledFxManager::PlayFX(Template(name), position);
    }
    // Counts the instances waiting for reuse, not those playing. The lookup by at() throws for a
    // name without an entry, so a template has to be played before it is counted.
    std::size_t Idle(const std::string& name) const { return manager->_pool.at(name).size(); }

    // Declared before the harness so that it is destroyed after it: the harness reads from this
    // directory.
    TestSupport::TempContent content;
    std::unique_ptr<Engine::Harness> harness;
    PooledFxManager* manager = nullptr;
};

TEST_F(PooledFxTest, OverlappingPlaysUseTwoInstancesAndLeaveTwoInTheStack) {
    FxPlayer* first = Play("Sparkle", {1, 0, 0});
    harness->StepSeconds(0.2f);
    // The first sparkle has emitted for only 0.2 of its 1 second, so no idle instance exists and a
    // second one has to be made.
    FxPlayer* second = Play("Sparkle", {-1, 0, 0});
    ASSERT_EQ(first->elements.size(), 1u);
    ASSERT_EQ(second->elements.size(), 1u);
    ParticleSystem* firstSystem = first->elements[0].get();
    ParticleSystem* secondSystem = second->elements[0].get();
    EXPECT_NE(firstSystem, secondSystem);
    EXPECT_EQ(secondSystem->transform()->position(), (Engine::Vector3{-1, 0, 0}));
    EXPECT_TRUE(secondSystem->isEmitting());
    EXPECT_EQ(firstSystem->transform()->parent(), manager->transform());

    // Time is now 1.3 s. The first play ended at 1.0 s and the second at 1.2 s, which puts the
    // second on top of the stack.
    harness->StepSeconds(1.1f);
    ASSERT_EQ(Idle("Sparkle"), 2u);
    EXPECT_FALSE(firstSystem->isEmitting());
    EXPECT_FALSE(secondSystem->isEmitting());

    // The last released instance comes back first, cleared and replayed.
    FxPlayer* third = Play("Sparkle");
    EXPECT_EQ(third->elements[0].get(), secondSystem);
    EXPECT_TRUE(secondSystem->isEmitting());
    EXPECT_EQ(Idle("Sparkle"), 1u);
}

TEST_F(PooledFxTest, LongestEmissionDecidesTheRelease) {
    FxPlayer* player = Play("Pair");
    ASSERT_EQ(player->elements.size(), 2u);
    EXPECT_EQ(player->elements[1]->gameObject()->name(), "Trail");
    EXPECT_FLOAT_EQ(player->Lifetime(), 2.0f);

    // The 0.5-second system has long ended at 1.9 s, yet the instance stays out until the 2-second
    // child is done; 2.1 s is past both.
    harness->StepSeconds(1.9f);
    EXPECT_EQ(Idle("Pair"), 0u);
    harness->StepSeconds(0.2f);
    EXPECT_EQ(Idle("Pair"), 1u);
}

TEST_F(PooledFxTest, LoopingEffectEndsOnlyWhenAborted) {
    FxPlayer* player = Play("Fountain");
    ParticleSystem* system = player->elements[0].get();
    // A looping system has no end to wait for, and -1 marks that.
    EXPECT_EQ(player->Lifetime(), -1);

    harness->StepSeconds(5);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_EQ(Idle("Fountain"), 0u);

    player->Abort();
    // One step after the abort is enough for the instance to be back in the stack.
    harness->Step();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_EQ(Idle("Fountain"), 1u);
}

// Aborting a running effect lets its particles fade; a paused one is cleared at once.
class PooledFxAbortTest : public PooledFxTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PooledFxAbortTest, AbortClearsOnlyPausedParticles) {
    const bool paused = GetParam();
    FxPlayer* player = Play("Fountain");
    ParticleSystem* system = player->elements[0].get();
    // At 30 particles a second this gives about nine, and none has reached its lifetime of 0.5 s,
    // so any loss after the abort comes from clearing.
    harness->StepSeconds(0.3f);
    ASSERT_GT(system->particleCount(), 0);
    if (paused) {
        player->Pause();
    }
    player->Abort();
    harness->Step();
    EXPECT_EQ(Idle("Fountain"), 1u);
    EXPECT_EQ(system->particleCount() > 0, !paused);
}

INSTANTIATE_TEST_SUITE_P(PausedOrRunning, PooledFxAbortTest, ::testing::Bool());

TEST_F(PooledFxTest, FollowingEverythingKeepsTheOffsetAndCopiesTheRotation) {
    auto* toy = Engine::SceneManager::Current().FindObjectOfType<FxController>();
    ASSERT_NE(toy, nullptr);
    toy->Play(std::string("burst"));
    const auto bursts = toy->GetPlayers("burst");
    ASSERT_TRUE(bursts && bursts->size() == 1);
    ParticleSystem* system = bursts->front()->elements[0].get();
    EXPECT_EQ(system->transform()->position(), (Engine::Vector3{3, 3, 0}));

    toy->transform()->SetPosition({-4, 1, 0});
    toy->transform()->SetEulerAngles({0, 0, 30});
    harness->Step();
    // The offset is added along the world axes: (-4, 1) + (1, 0) = (-3, 1). Had it turned with the
    // toy's 30 degrees, the system would be near (-3.13, 1.5).
    EXPECT_EQ(system->transform()->position(), (Engine::Vector3{-3, 1, 0}));
    EXPECT_NEAR(system->transform()->eulerAngles().z, 30.0f, 1e-3f);

    harness->StepSeconds(1.1f);
    // The controller drops the finished player but still answers for the entry with an empty list.
    EXPECT_TRUE(toy->GetPlayers("burst")->empty());
    EXPECT_EQ(Idle("Sparkle"), 1u);
}

} // namespace
