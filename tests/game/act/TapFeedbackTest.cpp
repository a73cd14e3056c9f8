// Every tap of a child gets an answer in the game's own acts: a sparkle from the first frame of the intro,
// a soft puff and sound on nothing (once, when the finger lifts), no puff where a tap finds something, and
// none for a finger that drags to look around.

#include "game/act/GameManager.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/progress/SaveManager.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/io/Paths.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Brambleton::Nookfinder::GameManager;

int AliveEffects(const std::string& name) {
    int alive = 0;
    for (const Engine::ParticleSystem* effect :
         Engine::SceneManager::Current().FindObjectsOfType<Engine::ParticleSystem>()) {
        alive += effect->gameObject()->name().find(name) != std::string::npos && effect->particleCount() > 0;
    }
    return alive;
}

bool Sounding(const std::string& clip) {
    for (const Engine::AudioSource* source :
         Engine::SceneManager::Current().FindObjectsOfType<Engine::AudioSource>()) {
        if (source->isPlaying() && source->clip.get() != nullptr &&
            source->clip.get()->name().find(clip) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A point of the screen's play area (clear of the tabs and the hint icon) over which nothing can be touched.
std::optional<Engine::Vector2> EmptyPlace() {
    for (float y = 200; y < 600; y += 37) {
        for (float x = 200; x < 1000; x += 41) {
            const Engine::Vector3 world = Engine::Camera::main()->ScreenToWorldPoint({x, y, 10});
            if (Engine::Physics2D::OverlapPoint({world.x, world.y}) == nullptr) {
                return Engine::Vector2{x, y};
            }
        }
    }
    return std::nullopt;
}

// A hidden unique item in the play area, where a tap finds it.
Engine::GameObject* ItemInView(const GameManager& act) {
    for (const auto& item : act.UniqueItems) {
        const Engine::Vector3 screen =
            Engine::Camera::main()->WorldToScreenPoint(item.get()->transform()->position());
        if (screen.x > 200 && screen.x < 1000 && screen.y > 200 && screen.y < 600) {
            return item.get()->gameObject();
        }
    }
    return nullptr;
}

// A drag that starts on nothing and pans the view ends without a word of a miss.
TEST(TapFeedbackTest, APanGivesNoMissPuffNorSound) {
    TestSupport::TempContent data;
    Engine::Paths::SetPersistentDataPath(data.root());
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT, .seed = 2});
    Brambleton::Nookfinder::SaveManager::Instance();
    ASSERT_TRUE(harness.LoadScene("Forest_Act_1"));
    GameManager* act = GameManager::Instance();
    ASSERT_TRUE(harness.StepUntil([&] { return !act->Inputlocked(); }, 600));
    harness.StepSeconds(1);
    const std::optional<Engine::Vector2> start = EmptyPlace();
    ASSERT_TRUE(start.has_value());
    const Engine::Vector3 before = Engine::Camera::main()->transform()->position();
    harness.TouchDown(0, *start);
    harness.Step();
    for (int step = 1; step <= 10; ++step) {
        harness.TouchMove(0, {start->x + 25.0f * static_cast<float>(step), start->y});
        harness.Step();
    }
    harness.TouchUp(0, {start->x + 250.0f, start->y});
    harness.Step(3);
    EXPECT_NE(Engine::Camera::main()->transform()->position().x, before.x) << "the drag panned the view";
    EXPECT_EQ(AliveEffects("Puff"), 0);
    EXPECT_FALSE(Sounding("Miss"));
    Engine::Paths::SetPersistentDataPath({});
}

TEST(TapFeedbackTest, ATapGetsASparkleInTheIntroAPuffAndASoundOnNothingAndNoPuffOnAFind) {
    TestSupport::TempContent data;
    Engine::Paths::SetPersistentDataPath(data.root());
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT, .seed = seed});
        Brambleton::Nookfinder::SaveManager::Instance();
        ASSERT_TRUE(harness.LoadScene("Forest_Act_1"));
        GameManager* act = GameManager::Instance();
        harness.Step(10);
        ASSERT_TRUE(act->Inputlocked()) << "the intro runs";
        harness.Tap({640, 360});
        harness.Step(3);
        EXPECT_GT(AliveEffects("Sparkle"), 0) << "a tap during the intro sparkles";

        ASSERT_TRUE(harness.StepUntil([&] { return !act->Inputlocked(); }, 600));
        harness.StepSeconds(1);
        const std::optional<Engine::Vector2> nothing = EmptyPlace();
        ASSERT_TRUE(nothing.has_value());
        harness.TouchDown(0, *nothing);
        harness.Step(3);
        EXPECT_EQ(AliveEffects("Puff"), 0) << "a finger still down may yet pan";
        EXPECT_GT(AliveEffects("Sparkle"), 0) << "yet it sparkles at once";
        harness.TouchUp(0, *nothing);
        harness.Step(3);
        EXPECT_EQ(AliveEffects("Puff"), 1) << "a tap on nothing puffs once, at its release";
        EXPECT_TRUE(Sounding("Miss")) << "and sounds";

        harness.StepSeconds(2);
        Engine::GameObject* item = ItemInView(*act);
        if (item == nullptr) {
            continue; // this placement put no item in the first view; another seed will
        }
        const Engine::Vector3 screen =
            Engine::Camera::main()->WorldToScreenPoint(item->transform()->position());
        harness.Tap({screen.x, screen.y});
        harness.Step(3);
        EXPECT_EQ(AliveEffects("Puff"), 0) << "a find is no miss";
        EXPECT_FALSE(Sounding("Miss"));
        EXPECT_GT(AliveEffects("Sparkle"), 0) << "it keeps its sparkle";
    }
    Engine::Paths::SetPersistentDataPath({});
}

} // namespace
