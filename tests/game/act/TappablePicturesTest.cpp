// Every picture of an act that looks tappable answers a child's tap: a tab wiggles and sounds its thing
// (found or not), and the found friend in its corner waves and giggles.

#include "game/act/GameManager.hpp"
#include "game/act/OngletScript.hpp"
#include "game/progress/SaveManager.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/io/Paths.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "support/ScreenPoint.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Brambleton::Nookfinder::GameManager;

bool Answers(const Engine::GameObject& picture, const char* state) {
    return picture.GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state) &&
           picture.GetComponent<Engine::AudioSource>()->isPlaying();
}

TEST(TappablePicturesTest, ATabWigglesAndSoundsItsThingAndTheFoundFriendWaves) {
    TestSupport::TempContent data;
    Engine::Paths::SetPersistentDataPath(data.root());
    Engine::Harness harness(Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT, .seed = 3});
    Brambleton::Nookfinder::SaveManager::Instance();
    ASSERT_TRUE(harness.LoadScene("Forest_Act_1"));
    GameManager* act = GameManager::Instance();
    ASSERT_TRUE(harness.StepUntil([&] { return !act->Inputlocked(); }, 600));

    for (const Brambleton::Nookfinder::OngletScript* onglet :
         {act->OngletCharacter.get(), act->OngletSecondUnique.get(), act->OngletCollection[3].get()}) {
        Engine::GameObject* tab = onglet->gameObject();
        SCOPED_TRACE(tab->name());
        harness.Tap(TestSupport::ScreenMiddle(*tab));
        harness.Step(2);
        EXPECT_TRUE(Answers(*tab, "Wiggle"));
        harness.StepSeconds(1);
    }

    act->TouchARandomItem(); // the friend first
    ASSERT_TRUE(harness.StepUntil([&] { return act->MainCharacterIsFound; }, 600));
    harness.StepSeconds(2);
    Engine::GameObject* friendInCorner = act->EnableOnRevealed.front().get();
    ASSERT_TRUE(friendInCorner != nullptr && friendInCorner->activeInHierarchy());
    harness.Tap(TestSupport::ScreenMiddle(*friendInCorner));
    harness.Step(2);
    EXPECT_TRUE(Answers(*friendInCorner, "Wave"));

    // A found thing's tab still wiggles, and keeps its check mark.
    Engine::GameObject* tab = act->OngletCharacter.get()->gameObject();
    harness.Tap(TestSupport::ScreenMiddle(*tab));
    harness.Step(2);
    EXPECT_TRUE(Answers(*tab, "WiggleValidated"));
    Engine::Paths::SetPersistentDataPath({});
}

} // namespace
