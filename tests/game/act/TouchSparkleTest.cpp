// Every touch on an act leaves the sparkle of the game's own template, also on the first taps after the
// start and in a quick burst of taps, when each tap makes a new effect instance.

#include "game/act/GameManager.hpp"
#include "game/progress/SaveManager.hpp"

#include "toolkit/fx/PooledFxManager.hpp"

#include "engine/io/Paths.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The particles each sparkle instance under the manager shows, in instance order (other effects, such
// as a touched prop's, are left out).
std::vector<int> ParticlesPerInstance() {
    std::vector<int> counts;
    Brambleton::Tools::PooledFxManager* manager = Brambleton::Tools::PooledFxManager::TryGetInstance();
    if (manager == nullptr) {
        return counts;
    }
    for (int child = 0; child < manager->transform()->childCount(); ++child) {
        const Engine::GameObject* instance = manager->transform()->GetChild(child)->gameObject();
        if (instance->name() != "Sparkle") {
            continue;
        }
        const Engine::ParticleSystem* system = instance->GetComponent<Engine::ParticleSystem>();
        counts.push_back(system != nullptr ? system->particleCount() : 0);
    }
    return counts;
}

TEST(TouchSparkleTest, ThreeQuickTapsInAForestActEachShowTheSparkle) {
    TestSupport::TempContent data;
    Engine::Paths::SetPersistentDataPath(data.root());
    {
        Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT});
        Brambleton::Nookfinder::SaveManager::Instance();
        ASSERT_TRUE(harness.LoadScene("Forest_Act_1"));
        harness.StepSeconds(4); // the intro and the tabs: touches count from then on
        ASSERT_FALSE(Brambleton::Nookfinder::GameManager::Instance()->Inputlocked());
        const std::vector<Engine::Vector2> spots{{200, 300}, {640, 360}, {1000, 420}};
        for (std::size_t tap = 0; tap < spots.size(); ++tap) {
            harness.Tap(spots[tap]);
            const std::vector<int> shown = ParticlesPerInstance();
            ASSERT_EQ(shown.size(), tap + 1) << "each quick tap takes a new instance";
            EXPECT_GT(shown.back(), 0) << "tap " << tap + 1 << " shows no sparkle";
        }
    }
    Engine::Paths::SetPersistentDataPath({});
}

} // namespace
