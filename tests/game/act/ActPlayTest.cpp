// The test act played through injected touches only, from its creation to the next scene: the locked
// intro, the tabs revealed one after another, one collectible's find step by step, the hint after a
// stretch of idleness, and the rest played to the victory and the transition to the next act.

#include "ActFixture.hpp"
#include "support/ScreenPoint.hpp"

#include "app/AutoPlayer.hpp"
#include "game/motion/FollowWithOffset.hpp"
#include "game/progress/SaveFileFormat.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/data/TypeInfo.hpp"
#include "engine/io/FileIO.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "toolkit/input/TouchEventManager.hpp"
#include "toolkit/transition/LoadScene.hpp"
#include "toolkit/transition/Transition.hpp"

#include <gmock/gmock.h>

#include <vector>

namespace ActTest {
namespace {

using Brambleton::Nookfinder::ActStatus;
using Brambleton::Nookfinder::SaveManager;
using Brambleton::Nookfinder::UniqueObjectScript;
using Brambleton::Nookfinder::App::AutoPlayer;
using Brambleton::Tools::TouchEventManager;
using Brambleton::Tools::TransitionState;

// The sources of the audio pool that play the named clip.
std::vector<const Engine::AudioSource*> Playing(const std::string& clip) {
    std::vector<const Engine::AudioSource*> found;
    for (const Engine::AudioSource* source :
         Engine::SceneManager::Current().FindObjectsOfType<Engine::AudioSource>()) {
        if (source->isPlaying() && source->clip.get() != nullptr &&
            source->clip.get()->name().find(clip) != std::string::npos) {
            found.push_back(source);
        }
    }
    return found;
}

class ActPlayTest : public ActFixture {};

TEST_F(ActPlayTest, InputStaysLockedThroughTheIntroAndTheTabsAppearOneByOneBeforeTouchIsReleased) {
    LoadAct();
    ASSERT_TRUE(act->Inputlocked());
    EXPECT_FALSE(TouchEventManager::Instance()->IsRunning());
    for (const auto& tab : act->OngletCollection) {
        EXPECT_FALSE(tab.get()->gameObject()->activeSelf());
    }
    // A tap on a hidden thing during the intro finds nothing.
    UniqueObjectScript* item = act->UniqueItems.front().get();
    harness->Tap(ScreenOf(*item->gameObject()));
    harness->Step(5);
    EXPECT_FALSE(item->isFound);

    ASSERT_TRUE(harness->StepUntil([&] { return act->ActOpened; }, 120));
    const float opened = Now();
    EXPECT_NEAR(opened, 1.0f, 0.05f) << "the intro's last signal opens the act";
    std::vector<Engine::GameObject*> tabs = {
        act->OngletCharacter.get()->gameObject(), act->OngletFirstUnique.get()->gameObject(),
        act->OngletSecondUnique.get()->gameObject(), act->OngletThirdUnique.get()->gameObject()};
    for (const auto& tab : act->OngletCollection) {
        tabs.push_back(tab.get()->gameObject());
    }
    std::vector<float> shownAt(tabs.size(), -1);
    float releasedAt = -1;
    while (releasedAt < 0 && Now() < opened + 5) {
        harness->Step();
        for (std::size_t index = 0; index < tabs.size(); ++index) {
            if (shownAt[index] < 0 && tabs[index]->activeSelf()) {
                shownAt[index] = Now() - opened;
            }
        }
        if (!act->Inputlocked()) {
            releasedAt = Now() - opened;
            EXPECT_TRUE(TouchEventManager::Instance()->IsRunning());
        }
    }
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        EXPECT_NEAR(shownAt[index], 0.25f * static_cast<float>(index), 0.05f) << "tab " << index;
    }
    EXPECT_NEAR(releasedAt, 2.0f, 0.05f) << "eight tabs 0.25 s apart, then the input";
}

TEST_F(ActPlayTest, ACollectibleSoundsLiftsFliesCountsAndMakesItsTabReactInThatOrder) {
    LoadAct();
    ASSERT_TRUE(harness->StepUntil([&] { return !act->Inputlocked(); }, 400));
    AutoPlayer child(*harness, nullptr, {});

    UniqueObjectScript& collectible = *act->collectibleItems.front().get();
    Brambleton::Nookfinder::OngletScript& tab = Collection(0);
    const int placed = tab.internalCollectionCounter;
    ASSERT_GE(placed, 1);
    ASSERT_TRUE(child.Reach(collectible.gameObject()));
    const Engine::Vector2 spot = ScreenOf(*collectible.gameObject());
    harness->Tap(spot);
    ASSERT_TRUE(harness->StepUntil([&] { return collectible.isFound; }, 10));
    const float touched = Now();

    // At the touch: the sound at pitch 1 (the first of its collection), the lift onto the tab, the count
    // of untouched members; the shown count waits for the landing.
    const char* sound = placed == 1 ? "CollectionDone" : "Chime0";
    ASSERT_EQ(Playing(sound).size(), 1u) << sound;
    EXPECT_FLOAT_EQ(Playing(sound).front()->pitch, 1.0f);
    EXPECT_EQ(collectible.transform()->parent(), tab.transform());
    auto* image = collectible.transform()
                      ->GetChild(0)
                      ->Find("Image")
                      ->gameObject()
                      ->GetComponent<Engine::SpriteRenderer>();
    EXPECT_EQ(image->sortingLayerName(), "First Plan");
    EXPECT_EQ(tab.internalCollectionCounterOffClock, placed - 1);
    EXPECT_EQ(tab.internalCollectionCounter, placed);

    // A second tap during the find animation, where the thing now is, counts it once only.
    harness->Tap(ScreenOf(*collectible.gameObject()));
    EXPECT_EQ(tab.internalCollectionCounterOffClock, placed - 1);
    EXPECT_EQ(Playing(sound).size(), 1u) << "no second find sound";

    // Find animation 0.5 s, then T = 0.3 s before the flight of S = 0.6 s onto the tab's origin.
    harness->StepSeconds(0.5f + 0.3f + 0.3f);
    EXPECT_TRUE(collectible.gameObject()->activeSelf()) << "in flight";
    const float halfway = collectible.transform()->localPosition().magnitude();
    EXPECT_GT(halfway, 0.0f);
    // The flight starts its find machine afresh, so a tap on the flying thing plays its find again: the
    // thing is found no second time.
    harness->Tap(ScreenOf(*collectible.gameObject()));
    harness->StepSeconds(0.1f);
    EXPECT_TRUE(IsIn(collectible.gameObject()->GetComponent<Engine::Animator>(), "Found"))
        << "the tap reached it";
    EXPECT_EQ(tab.internalCollectionCounterOffClock, placed - 1);
    EXPECT_TRUE(Playing(sound).empty()) << "no second find sound";
    ASSERT_TRUE(harness->StepUntil([&] { return !collectible.gameObject()->activeSelf(); }, 60));
    EXPECT_NEAR(Now() - touched, 1.4f, 0.06f);
    EXPECT_EQ(collectible.transform()->localPosition(), Engine::Vector3{}) << "landed on the tab";
    EXPECT_EQ(tab.internalCollectionCounter, placed - 1);
    EXPECT_FALSE(IsIn(tab.animator.get(), "Add") || IsIn(tab.animator.get(), "Validated"));

    // V = 0.3 s later the tab reacts: one more, or complete.
    harness->StepSeconds(0.3f + 1.0f / 30);
    EXPECT_TRUE(IsIn(tab.animator.get(), placed == 1 ? "Validated" : "Add"));

    // A second tap where the found thing was counts nothing: it has left its hotspot for the tab.
    harness->Tap(spot);
    harness->StepSeconds(1);
    EXPECT_EQ(tab.internalCollectionCounterOffClock, placed - 1);
    EXPECT_EQ(tab.internalCollectionCounter, placed - 1);
}

// A hint asked for while the timer of an earlier one runs replaces it: no forgotten timer shows the icon
// before the new one is due (nor later, during the outro). The icon stays out while a child asks again;
// a find hides it and starts its timer afresh.
TEST_F(ActPlayTest, ASecondHintRequestLeavesNoEarlierTimerToShowTheIcon) {
    LoadAct();
    ASSERT_TRUE(harness->StepUntil([&] { return !act->Inputlocked(); }, 400));
    Engine::Animator* icon = act->hintIconAnimator.get();
    const float delay = act->delayBeforeShowingHint;
    ASSERT_TRUE(harness->StepUntil([&] { return IsIn(icon, "Shown"); }, static_cast<int>(delay * 60)));
    const Engine::Vector2 button = TestSupport::ScreenMiddle(*icon->gameObject());
    harness->Tap(button);
    const float firstAsked = Now();
    ASSERT_TRUE(IsIn(act->hintAnimator.get(), "Open")) << "the tap asked for a hint";
    harness->StepSeconds(2);
    harness->Tap(button);
    ASSERT_TRUE(IsIn(icon, "Shown"));

    AutoPlayer child(*harness, nullptr, {});
    ASSERT_TRUE(child.Reach(act->HiddenCharacter));
    harness->Tap(ScreenOf(*act->HiddenCharacter.get()));
    ASSERT_TRUE(harness->StepUntil([&] { return act->CharacterTouched(); }, 10));
    const float found = Now();
    ASSERT_LT(found, firstAsked + delay - 0.5f);
    harness->Step(2);
    EXPECT_TRUE(IsIn(icon, "Hidden")) << "the find hides the icon";
    harness->StepSeconds(firstAsked + delay + 0.3f - Now());
    EXPECT_TRUE(IsIn(icon, "Hidden")) << "the first request's timer was left running";
    harness->StepSeconds(found + delay + 0.3f - Now());
    EXPECT_TRUE(IsIn(icon, "Shown")) << "the find's timer shows it";
}

// Scenes may wire a tab's picture and counters: the calls are offered by name, as events make them.
TEST_F(ActPlayTest, ATabsPictureAndCountersCanBeWiredFromTheScene) {
    LoadAct();
    Brambleton::Nookfinder::OngletScript& tab = Collection(0);
    Brambleton::Nookfinder::OngletScript& other = Collection(1);
    const Engine::TypeInfo* type = tab.typeInfo();
    ASSERT_NE(type, nullptr);
    for (const char* method : {"SetSprite", "GetActualCounter", "DecreaseCounter", "DecreaseVisualCounter"}) {
        EXPECT_NE(type->FindMethod(method), nullptr) << method;
    }
    Engine::Sprite* picture = other.bookmarkImage.get()->sprite.get();
    ASSERT_NE(picture, nullptr);
    type->FindMethod("SetSprite")->invoke(tab, Engine::Value{Engine::Ref<Engine::Object>(picture)});
    EXPECT_EQ(tab.bookmarkImage.get()->sprite.get(), picture);
    const int shown = tab.internalCollectionCounter;
    ASSERT_GE(shown, 1);
    type->FindMethod("DecreaseVisualCounter")->invoke(tab, {});
    EXPECT_EQ(tab.internalCollectionCounter, shown - 1);
}

TEST_F(ActPlayTest, TheHintIconShowsAfterIdlenessAndPointsAtTheCharacterFirst) {
    LoadAct();
    ASSERT_TRUE(harness->StepUntil([&] { return act->ActOpened; }, 120));
    const float opened = Now();
    Engine::Animator* icon = act->hintIconAnimator.get();
    harness->StepSeconds(act->delayBeforeShowingHint - 0.2f);
    EXPECT_TRUE(IsIn(icon, "Hidden"));
    harness->StepSeconds(0.3f);
    EXPECT_TRUE(IsIn(icon, "Shown")) << "shown " << act->delayBeforeShowingHint
                                     << " s after the act opened at " << opened;

    // Touching the icon opens the pointer one unit above the character and turns the camera to it.
    Engine::GameObject* button = icon->gameObject();
    harness->Tap(ScreenOf(*button));
    harness->StepSeconds(1.5f);
    Engine::GameObject* character = act->HiddenCharacter.get();
    EXPECT_TRUE(IsIn(act->hintAnimator.get(), "Open"));
    EXPECT_EQ(act->hintFollower.get()->target.get(), character);
    const Engine::Vector3 pointer = act->hint.get()->transform()->position();
    const Engine::Vector3 target = character->transform()->position();
    EXPECT_NEAR(pointer.x, target.x, 0.05f);
    EXPECT_NEAR(pointer.y, target.y + 0.9f, 0.05f) << "kept by its follower";
    const Engine::Vector2 onScreen = ScreenOf(*character);
    EXPECT_TRUE(onScreen.x > 0 && onScreen.x < 1280 && onScreen.y > 0 && onScreen.y < 720)
        << "the camera turned to it";
}

// The act ends (its next scene loads) while the player drags a thing into view: the player reports the
// thing gone and reads nothing of the act once it is freed.
TEST_F(ActPlayTest, AThingBeingBroughtIntoViewWhenTheActEndsIsReportedGone) {
    LoadAct();
    ASSERT_TRUE(harness->StepUntil([&] { return !act->Inputlocked(); }, 400));
    const Engine::Vector2 centre{static_cast<float>(Engine::Screen::width()) / 2,
                                 static_cast<float>(Engine::Screen::height()) / 2};
    const auto away = [&](const Engine::GameObject& thing) { return (ScreenOf(thing) - centre).magnitude(); };
    Engine::GameObject* farthest = act->collectibleItems.front()->gameObject();
    for (const auto& item : act->collectibleItems) {
        if (away(*item->gameObject()) > away(*farthest)) {
            farthest = item->gameObject();
        }
    }
    ASSERT_GT(away(*farthest), centre.y) << "out of view, so that bringing it in takes drags";

    act->gameObject()->GetComponent<Brambleton::Tools::LoadScene>()->Load();
    AutoPlayer child(*harness, nullptr, {});
    const Engine::Result<void> reached = child.Reach(farthest);

    ASSERT_FALSE(reached);
    EXPECT_THAT(reached.error(), ::testing::HasSubstr("went away while being brought into view"));
    EXPECT_EQ(Engine::SceneManager::Current().GetActiveScene()->name(), "Woods_Act_2");
}

TEST_F(ActPlayTest, PlayedToTheEndTheActIsWonOnceSavedAndTheNextActLoadsBehindTheTransition) {
    LoadAct();
    std::vector<std::pair<TransitionState, float>> steps;
    AutoPlayer child(*harness, nullptr, {});
    ASSERT_TRUE(harness->StepUntil([] { return Brambleton::Tools::Transition::Instance() != nullptr; }, 2));
    Brambleton::Tools::Transition::Instance()->AddTransitionListener(
        [&](Engine::Object*, const Brambleton::Tools::TransitionEvent& e) {
            steps.emplace_back(e.state, Now());
        });

    int loads = 0;
    Engine::SceneManager::Current().sceneLoaded.push_back(
        [&](Engine::Scene&, Engine::LoadSceneMode) { ++loads; });
    const int hidden = 4 + static_cast<int>(act->collectibleItems.size());

    Engine::Result<void> played = child.PlayAct();
    ASSERT_TRUE(played) << played.error();
    EXPECT_EQ(child.finds(), hidden);
    EXPECT_EQ(child.actsWon(), 1);
    EXPECT_EQ(Engine::SceneManager::Current().GetActiveScene()->name(), "Woods_Act_2");
    harness->StepSeconds(3);
    EXPECT_EQ(loads, 1) << "one victory, one scene load";

    // Won once: act 1 won and act 2 and 3 opened, in memory and in the file.
    const auto& story = SaveManager::SaveData->stories[0].actStatuses;
    EXPECT_THAT(story, ::testing::ElementsAre(ActStatus::WIN, ActStatus::AVAILABLE, ActStatus::AVAILABLE));
    EXPECT_EQ(SaveManager::animationString, "ACT_Transition_1_Available_to_2_Available");
    auto bytes = Engine::ReadAllBytes(SaveManager::SavePath());
    ASSERT_TRUE(bytes);
    auto onDisk = Brambleton::Nookfinder::DecodeSaveFile(*bytes);
    ASSERT_TRUE(onDisk) << onDisk.error();
    EXPECT_EQ(onDisk->stories[0].actStatuses, story);

    std::vector<TransitionState> announced;
    for (const auto& [state, at] : steps) {
        announced.push_back(state);
    }
    EXPECT_THAT(announced, ::testing::ElementsAre(
                               TransitionState::PreClosing, TransitionState::Closing, TransitionState::Closed,
                               TransitionState::PreLoading, TransitionState::Loading, TransitionState::Loaded,
                               TransitionState::PreOpening, TransitionState::Opening, TransitionState::Open));
    // The screen stays closed at least its delay, counted from the start of the load.
    const float closed = steps[2].second;
    const float preOpening = steps[6].second;
    EXPECT_GE(preOpening - closed, 0.5f - 1e-3f);
    EXPECT_EQ(harness->logs().Count(Engine::LogLevel::Error), 0u);
}

} // namespace
} // namespace ActTest
