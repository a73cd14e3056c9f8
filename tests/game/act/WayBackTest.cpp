// The grown-up way back from an act, in the game's own content: the back key asks "back to the menu?",
// a second press closes the question, the home picture goes to the menu; the corner home button answers
// only a press held about a second. Going back keeps the saved progress as it was.

#include "game/act/GameManager.hpp"
#include "game/act/InGameUIHandler.hpp"
#include "game/act/PopUpBackToMenu.hpp"
#include "game/menu/ButtonActScript.hpp"
#include "game/progress/SaveManager.hpp"
#include "support/ScreenPoint.hpp"
#include "support/TempContent.hpp"
#include "toolkit/input/TouchEventManager.hpp"
#include "toolkit/popup/PopUpExit.hpp"

#include "engine/io/FileIO.hpp"
#include "engine/io/Paths.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

#include <gtest/gtest.h>

namespace {

using Brambleton::Nookfinder::GameManager;
using Brambleton::Nookfinder::SaveManager;

// The members are destroyed in reverse order after the destructor body has run, so the harness
// goes before the temporary folder its application saved into.
class WayBackTest : public ::testing::Test {
protected:
    WayBackTest() {
        Engine::Paths::SetPersistentDataPath(data.root());
        Engine::Screen::SetSize(1280, 720);
    }
    ~WayBackTest() override { Engine::Paths::SetPersistentDataPath({}); }

    std::string ActiveScene() const {
        const Engine::Scene* scene = Engine::SceneManager::Current().GetActiveScene();
        return scene != nullptr ? scene->name() : std::string();
    }

    // From the start of the application into the first act, until its tabs are out and touch is free.
    void IntoTheFirstAct() {
        // The first act is reached by the player's route, start scene then menu, so the save file
        // already exists before the way back is tried.
        ASSERT_TRUE(harness.LoadScene("Start"));
        ASSERT_TRUE(harness.StepUntil([this] { return ActiveScene() == "Main_Menu"; }, 600));
        harness.StepSeconds(1.5f);
        saved = Saved();
        // An empty snapshot must fail here: Saved() also gives an empty vector when the file
        // cannot be read, and two empty vectors would later compare as equal progress.
        ASSERT_FALSE(saved.empty());
        for (auto* button :
             Engine::SceneManager::Current().FindObjectsOfType<Brambleton::Nookfinder::ButtonActScript>()) {
            // The name Act_0 alone does not settle the story, so the object three levels above the
            // button must be Story_0 as well.
            if (button->gameObject()->name() == "Act_0" &&
                button->transform()->parent()->parent()->parent()->gameObject()->name() == "Story_0") {
                harness.Tap(TestSupport::ScreenMiddle(*button->gameObject()));
            }
        }
        ASSERT_TRUE(harness.StepUntil([this] { return ActiveScene() == "Forest_Act_1"; }, 600));
        // The scene can be active before its manager exists, so the null test comes first. A tap
        // sent while input is still locked would say nothing about the buttons under test.
        ASSERT_TRUE(harness.StepUntil(
            [] { return GameManager::Instance() != nullptr && !GameManager::Instance()->Inputlocked(); },
            600));
    }

    std::vector<std::uint8_t> Saved() const {
        Engine::Result<std::vector<std::uint8_t>> bytes = Engine::ReadAllBytes(SaveManager::SavePath());
        return bytes ? *bytes : std::vector<std::uint8_t>();
    }
    Brambleton::Tools::PopUpExit* Question() const { return Brambleton::Tools::PopUpExit::Instance(); }
    bool TouchRuns() const { return Brambleton::Tools::TouchEventManager::Instance()->IsRunning(); }
    // Call this only once the act is loaded: the handler and its HomeButton child are used without
    // a null test.
    Engine::GameObject* HomeButton() const {
        auto* hud =
            Engine::SceneManager::Current().FindObjectOfType<Brambleton::Nookfinder::InGameUIHandler>();
        return hud->transform()->Find("HomeButton")->gameObject();
    }

    TestSupport::TempContent data;
    Engine::Harness harness{Engine::RuntimeOptions{.content = NOOKFINDER_SOURCE_CONTENT}};
    std::vector<std::uint8_t> saved;
};

TEST_F(WayBackTest, TheBackKeyAsksAndASecondPressClosesTheQuestionWithoutLeaving) {
    IntoTheFirstAct();
    // The cast gives null both for a missing question and for one of another type, so this one
    // check covers both before Question() is dereferenced below.
    ASSERT_NE(dynamic_cast<Brambleton::Nookfinder::PopUpBackToMenu*>(Question()), nullptr)
        << "the act's exit confirmation is the way back";
    harness.PressKey(Engine::KeyCode::Escape);
    harness.StepSeconds(0.5f);
    EXPECT_TRUE(Question()->IsDisplayed());
    EXPECT_FALSE(TouchRuns()) << "the act does not take touches behind the question";
    harness.PressKey(Engine::KeyCode::Escape);
    harness.StepSeconds(0.5f);
    EXPECT_FALSE(Question()->IsDisplayed());
    // PopUpBackToMenu is a kind of PopUpExit, so the test also makes sure that the second press
    // did not ask the application to quit.
    EXPECT_FALSE(harness.runtime().quitRequested());
    EXPECT_TRUE(TouchRuns());
    EXPECT_EQ(ActiveScene(), "Forest_Act_1");

    // Asked again, the home picture goes to the menu through the transition.
    harness.PressKey(Engine::KeyCode::Escape);
    harness.StepSeconds(0.5f);
    ASSERT_TRUE(Question()->IsDisplayed());
    harness.Tap(TestSupport::ScreenMiddle(*Question()->transform()->Find("Panel/Frame/Home")->gameObject()));
    ASSERT_TRUE(harness.StepUntil([this] { return ActiveScene() == "Main_Menu"; }, 600));
    // The comparison is byte for byte with the file as it was in the menu, before the act was
    // entered.
    EXPECT_EQ(Saved(), saved) << "the progress stays as it was";
}

// During the celebration of a won act the back key does nothing: no question opens over it, and the next
// scene loads as it ends. A question asked just before the celebration holds the next scene until it is
// answered.
TEST_F(WayBackTest, TheBackKeyDuringTheCelebrationAsksNothingAndAnOpenQuestionHoldsTheNextScene) {
    for (const bool askedBefore : {false, true}) {
        SCOPED_TRACE(askedBefore ? "asked before" : "pressed during");
        IntoTheFirstAct();
        if (askedBefore) {
            harness.PressKey(Engine::KeyCode::Escape);
            ASSERT_TRUE(Question()->IsDisplayed());
        }
        GameManager::Instance()->LaunchVictoryAnimation();
        harness.StepSeconds(1.0f);
        harness.PressKey(Engine::KeyCode::Escape);
        harness.StepSeconds(0.5f);
        EXPECT_EQ(Question()->IsDisplayed(), askedBefore) << "the key asks nothing during the celebration";
        EXPECT_FALSE(harness.runtime().quitRequested());
        if (askedBefore) {
            GameManager::Instance()->ActFinished = true;
            harness.StepSeconds(3.0f);
            EXPECT_EQ(ActiveScene(), "Forest_Act_1") << "not under the open question";
            Question()->ManualHide();
        }
        ASSERT_TRUE(harness.StepUntil([this] { return ActiveScene() == "Forest_Act_2"; }, 60 * 60));
    }
}

TEST_F(WayBackTest, TheCornerHomeButtonAnswersOnlyAPressHeldAboutASecond) {
    IntoTheFirstAct();
    const Engine::Vector2 home = TestSupport::ScreenMiddle(*HomeButton());
    // A tap and a 0.6 second hold follow each other on the same spot, so presses that are too
    // short must not add up to a long one. The 2 seconds after release give a late scene change
    // time to show.
    harness.Tap(home);
    harness.TouchDown(0, home);
    harness.StepSeconds(0.6f);
    harness.TouchUp(0, home);
    harness.StepSeconds(2);
    EXPECT_EQ(ActiveScene(), "Forest_Act_1") << "taps and short presses stay in the act";

    // The same finger and point now hold for 1.2 seconds, so the length of the press is what
    // differs from the 0.6 second attempt.
    harness.TouchDown(0, home);
    harness.StepSeconds(1.2f);
    harness.TouchUp(0, home);
    ASSERT_TRUE(harness.StepUntil([this] { return ActiveScene() == "Main_Menu"; }, 600));
    EXPECT_EQ(Saved(), saved);
}

} // namespace
