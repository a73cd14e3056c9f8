#pragma once
// The test act (tests/game/fixtures/act) loaded in a headless engine with an empty data folder: a 32 x 18
// picture with its hotspots, the eight tabs on a camera canvas, the hint, an intro of one second, an
// outro of 2.5 seconds and the transition to "Woods_Act_2".

#include "game/act/GameManager.hpp"
#include "game/act/OngletScript.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/progress/SaveManager.hpp"

#include "support/TempContent.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/io/Paths.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace ActTest {

inline std::filesystem::path FixtureContent() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "fixtures" / "act";
}

class ActFixture : public ::testing::Test {
protected:
    ActFixture() { Engine::Paths::SetPersistentDataPath(data.root()); }
    ~ActFixture() override { Engine::Paths::SetPersistentDataPath({}); }

    // Loads the act; the save file is created first, as the application start does.
    void LoadAct(std::uint64_t seed = 7) {
        harness.reset(); // one engine at a time: the old one goes before the new one starts
        harness = std::make_unique<Engine::Harness>(
            Engine::RuntimeOptions{.content = FixtureContent(), .seed = seed});
        ASSERT_NE(Brambleton::Nookfinder::SaveManager::Instance(), nullptr);
        Engine::Result<Engine::Scene*> scene = harness->LoadScene("Woods_Act_1");
        ASSERT_TRUE(scene) << scene.error();
        harness->Step();
        act = Brambleton::Nookfinder::GameManager::Instance();
        ASSERT_NE(act, nullptr);
    }

    float Now() const { return static_cast<float>(harness->runtime().clock().time); }

    static Engine::Vector2 ScreenOf(const Engine::GameObject& thing) {
        const Engine::Vector3 screen =
            Engine::Camera::main()->WorldToScreenPoint(thing.transform()->position());
        return {screen.x, screen.y};
    }

    static bool IsIn(const Engine::Animator* animator, const char* state) {
        return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    Brambleton::Nookfinder::OngletScript& Collection(int index) const {
        return *act->OngletCollection[static_cast<std::size_t>(index)].get();
    }

    TestSupport::TempContent data;
    std::unique_ptr<Engine::Harness> harness;
    Brambleton::Nookfinder::GameManager* act = nullptr;
};

} // namespace ActTest
