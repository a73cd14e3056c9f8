// A hint that lands: in each story's first act a child who waits for the bulb, taps it, and taps where the
// pointer's tip comes to rest finds what it points at, one hint after another.

#include "game/act/GameManager.hpp"
#include "game/act/MainCharacterScript.hpp"
#include "game/act/UniqueObjectScript.hpp"
#include "game/motion/FollowWithOffset.hpp"
#include "game/progress/SaveManager.hpp"

#include "engine/io/Paths.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Brambleton::Nookfinder::GameManager;

Engine::GameObject* Arrow(const GameManager& act) {
    return act.hint.get()->transform()->Find("Arrow")->gameObject();
}

// The bottom middle of what the arrow draws, on the screen: its picture keeps a few clear rows below the tip.
Engine::Vector2 TipOnScreen(const GameManager& act) {
    const auto* arrow = Arrow(act)->GetComponent<Engine::SpriteRenderer>();
    const Engine::Bounds bounds = arrow->bounds();
    constexpr float kClearBelowTip = 0.04f;
    const Engine::Vector3 screen =
        Engine::Camera::main()->WorldToScreenPoint({bounds.center.x, bounds.min().y + kClearBelowTip, 0});
    return {screen.x, screen.y};
}

bool Found(const GameManager& act, const Engine::GameObject& thing) {
    if (const auto* item = thing.GetComponent<Brambleton::Nookfinder::UniqueObjectScript>()) {
        return item->isFound;
    }
    return act.CharacterTouched();
}

// Waits for the pointer to open, the camera to settle on its target and the arrow to come down to rest.
void WaitForThePointerToRest(Engine::Harness& harness, const GameManager& act) {
    harness.StepSeconds(1.5f);
    float lowest = Arrow(act)->transform()->localPosition().y;
    for (int frame = 0; frame < 60; ++frame) {
        harness.Step();
        lowest = std::min(lowest, Arrow(act)->transform()->localPosition().y);
    }
    ASSERT_TRUE(harness.StepUntil(
        [&] { return Arrow(act)->transform()->localPosition().y <= lowest + 0.005f; }, 120));
}

TEST(HintLandsTest, TappingWhereTheHintPointsFindsItInEveryStory) {
    TestSupport::TempContent data;
    Engine::Paths::SetPersistentDataPath(data.root());
    for (const char* scene :
         {"Forest_Act_1", "Seaside_Act_2", "Farm_Act_3", "City_Act_1", "NightSky_Act_3"}) {
        SCOPED_TRACE(scene);
        Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT, .seed = 5});
        Brambleton::Nookfinder::SaveManager::Instance();
        ASSERT_TRUE(harness.LoadScene(scene));
        GameManager* act = GameManager::Instance();
        ASSERT_TRUE(harness.StepUntil([&] { return !act->Inputlocked(); }, 600));
        // The character first, then a unique item, then a collectible.
        for (int hint = 0; hint < 5; ++hint) {
            SCOPED_TRACE(hint);
            harness.StepSeconds(act->delayBeforeShowingHint + 1);
            harness.Tap({85, 85}); // the bulb in its corner
            WaitForThePointerToRest(harness, *act);
            Engine::GameObject* target = act->hintFollower.get()->target.get();
            ASSERT_NE(target, nullptr) << "the bulb gave a hint";
            const std::string name = target->name();
            const Engine::Ref<Engine::GameObject> held = target;
            harness.Tap(TipOnScreen(*act));
            harness.Step(2);
            EXPECT_TRUE(held.get() == nullptr || Found(*act, *held.get()))
                << name << " was not found where the hint points";
            harness.StepSeconds(3); // its flight to the tab
        }
    }
    Engine::Paths::SetPersistentDataPath({});
}

} // namespace
