/*
 * Plays particle systems in a stepped runtime and checks when they emit, how long their particles
 * live and what gets drawn. The fixture's harness advances 0.1 seconds per step, so a count of
 * steps translates directly into seconds of playback. Each test builds its systems through one
 * helper, starts them by hand, steps, and then reads the state. The last test also attaches a
 * headless renderer and reads pixels back.
 */
#include "engine/particles/ParticleSystem.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::ParticleSystem;

namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    // The object stays inactive while the component is added and its fields are set, so activation
    // sees the final settings. With playOnAwake off, nothing is emitted until the test calls Play.
    // At 20 particles a second and 0.1 seconds a step, about 2 appear per step, and each lives 5
    // steps.
    ParticleSystem* Make(const char* name, float duration, bool loop, Engine::Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->duration = duration;
        system->loop = loop;
        system->startLifetime = 0.5f;
        system->rateOverTime = 20;
        system->playOnAwake = false;
        object->SetActive(true);
        return system;
    }
    Engine::Harness harness{{.fixedStep = 0.1f}};
};

TEST_F(ParticleSystemTest, AOneShotEmitsForItsDurationThenStopsWhenItsParticlesDie) {
    ParticleSystem* system = Make("Sparkle", 1, false);
    system->Play();
    // After 0.5 of 1 second it still emits. Six more steps reach 1.1 seconds, where emission has
    // ended but the latest particles remain; another six reach 1.7, beyond the 0.5 second lifetime
    // of the last one.
    harness.Step(5);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_GT(system->particleCount(), 0);
    harness.Step(6);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->IsAlive()) << "particles outlive the emission";
    harness.Step(6);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, ALoopingSystemEmitsUntilStopped) {
    ParticleSystem* system = Make("Glow", 0.5f, true);
    system->Play();
    // Three seconds cover six rounds of the 0.5 second duration, so a system that did not loop
    // would have finished long before.
    harness.Step(30);
    EXPECT_TRUE(system->isEmitting());
    system->Stop();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_GT(system->particleCount(), 0) << "stop-emitting lets live particles finish";
    system->Play();
    // Unlike the plain Stop above, this mode removes live particles at once, with no step in
    // between.
    system->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesAndPlayResumesChildrenIncluded) {
    ParticleSystem* parent = Make("Burst", 1, false);
    ParticleSystem* child = Make("Trail", 1, false, parent->transform());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    harness.Step(3);
    parent->Pause();
    const int frozen = child->particleCount();
    const float at = child->time();
    harness.Step(5);
    EXPECT_EQ(child->particleCount(), frozen);
    EXPECT_FLOAT_EQ(child->time(), at);
    // Play after Pause resumes instead of restarting: one step later the child's time must lie
    // beyond the 0.3 seconds or so where it froze, while a restart would show only about 0.1.
    parent->Play();
    harness.Step();
    EXPECT_GT(child->time(), at);
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
}

TEST_F(ParticleSystemTest, TheBufferNeverGrowsPastMaxParticles) {
    ParticleSystem* system = Make("Rain", 10, true);
    system->maxParticles = 5;
    // Asks for about 100 particles per step against room for 5, so the cap is reached at once.
    system->rateOverTime = 1000;
    system->Play();
    harness.Step(5);
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAsTintedSquaresWhereTheyAre) {
    Engine::Result<std::unique_ptr<Engine::RenderSystem>> graphics =
        Engine::RenderSystem::CreateHeadless(100, 100);
    ASSERT_TRUE(graphics) << graphics.error();
    (*graphics)->Attach(harness.runtime());
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Engine::Camera>()->backgroundColor = Engine::Color::black();

    ParticleSystem* system = Make("Sparkle", 1, false);
    // No speed and a single burst leave one particle resting at the origin, straight ahead of the
    // camera. Its size of 2 world units covers the middle pixel but not the corner.
    system->startSpeed = 0;
    system->startSize = 2;
    system->rateOverTime = 0;
    system->burstCount = 1;
    system->startColor = {1, 0, 0, 1};
    system->Play();
    harness.Step();
    Engine::Result<Engine::Color32> centre = (*graphics)->target().ReadPixel(50, 50);
    Engine::Result<Engine::Color32> corner = (*graphics)->target().ReadPixel(2, 2);
    // Both reads can fail, so they are checked before the pixels are dereferenced.
    ASSERT_TRUE(centre && corner);
    EXPECT_GT(centre->r, 200);
    EXPECT_LT(corner->r, 20);
}

} // namespace
