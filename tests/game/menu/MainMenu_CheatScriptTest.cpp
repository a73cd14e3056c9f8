// The development menu of the main menu: present only in a development build, its two buttons win every
// locked act and reset the progress with every act open.

#include "MenuScene.hpp"

#include "game/menu/MainMenu_CheatScript.hpp"
#include "toolkit/core/platform/PlatformIdentifier.hpp"

#include "engine/platform/UtcClock.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

#include <gtest/gtest.h>

namespace MenuTest {
namespace {

using Brambleton::Tools::PlatformIdentifier;

// Boots the menu with the development flag on or off, then looks under the cheat script's canvas
// for the buttons made there, their place and what a tap on them does to the progress. The flag is
// static state of PlatformIdentifier, so a test sets it before Boot and the destructor clears it
// for whatever test runs next. The first button changes the statuses at once, while the second
// waits for a year typed into the gate and for time to be stepped.
class MainMenu_CheatScriptTest : public MenuScene {
protected:
    ~MainMenu_CheatScriptTest() override { PlatformIdentifier::SetDevelopmentBuild(false); }

    Engine::Transform* Canvas() const {
        return Menu()->GetComponent<Brambleton::Nookfinder::MainMenu_CheatScript>()->MenuCanvas->transform();
    }
    // The canvas's children made from the development button template.
    std::vector<Engine::GameObject*> DevelopmentButtons() const {
        // Buttons are recognised by their name prefix and collected in sibling order, which is
        // what lets the tests call them made[0] and made[1].
        std::vector<Engine::GameObject*> made;
        for (int index = 0; index < Canvas()->childCount(); ++index) {
            Engine::GameObject* child = Canvas()->GetChild(index)->gameObject();
            if (child->name().starts_with("DevButton")) {
                made.push_back(child);
            }
        }
        return made;
    }
    static std::string Label(const Engine::GameObject& button) {
        return button.GetComponentInChildren<Engine::Text>()->text();
    }
};

TEST_F(MainMenu_CheatScriptTest, OutsideADevelopmentBuildTheMenuHasNoDevelopmentButtons) {
    Boot();
    EXPECT_TRUE(DevelopmentButtons().empty());
}

TEST_F(MainMenu_CheatScriptTest, TwoButtonsStretchLastUnderTheCanvasBetweenTheirCorners) {
    PlatformIdentifier::SetDevelopmentBuild(true);
    Boot();
    const std::vector<Engine::GameObject*> made = DevelopmentButtons();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->transform()->GetSiblingIndex(), Canvas()->childCount() - 2);
    EXPECT_EQ(made[1]->transform()->GetSiblingIndex(), Canvas()->childCount() - 1);
    EXPECT_EQ(Label(*made[0]), "Unlock All") << "the template's text";
    EXPECT_EQ(Label(*made[1]), "Delete Save");
    // Anchors are fractions of the parent: each button spans a fifth of the width and the top
    // tenth of the height, and the second starts at 0.2, where the first ends. Zero offsets make
    // the rectangle match its anchors exactly.
    const struct {
        Engine::Vector2 min, max;
    } corners[] = {{{0, 0.9f}, {0.2f, 1}}, {{0.2f, 0.9f}, {0.4f, 1}}};
    for (std::size_t index = 0; index < made.size(); ++index) {
        // Casting to a reference throws when the button has no RectTransform, so the test fails
        // there and never reads through a null pointer.
        const auto& area = dynamic_cast<const Engine::RectTransform&>(*made[index]->transform());
        EXPECT_EQ(area.anchorMin(), corners[index].min) << index;
        EXPECT_EQ(area.anchorMax(), corners[index].max) << index;
        EXPECT_EQ(area.offsetMin(), Engine::Vector2::zero()) << index;
        EXPECT_EQ(area.offsetMax(), Engine::Vector2::zero()) << index;
    }
}

TEST_F(MainMenu_CheatScriptTest, TheButtonsWinEveryLockedActAndResetWithEveryActOpen) {
    PlatformIdentifier::SetDevelopmentBuild(true);
    WriteSave({{W, A, L}});
    Boot();
    const std::vector<Engine::GameObject*> made = DevelopmentButtons();
    ASSERT_EQ(made.size(), 2u);

    Tap(*made[0]);
    // From {W, A, L} only the L turns into W; the A in the middle stays. Story 3 was not among the
    // statuses written, yet its second act is won too, so the button reaches beyond the stories
    // listed in the save.
    EXPECT_EQ(SaveManager::GetActStatus(0, 0), W);
    EXPECT_EQ(SaveManager::GetActStatus(0, 1), A);
    EXPECT_EQ(SaveManager::GetActStatus(0, 2), W);
    EXPECT_EQ(SaveManager::GetActStatus(3, 1), W);

    Tap(*made[1]);
    harness->StepSeconds(0.5f);
    ASSERT_TRUE(GateShown()) << "the development button asks the gate too";
    EXPECT_EQ(SaveManager::GetActStatus(0, 1), A);
    EXPECT_EQ(SaveManager::GetActStatus(3, 1), W) << "nothing is reset before the answer";
    // The year is counted back from today's date, so the answer stays acceptable to the gate
    // whenever the test runs.
    TypeYear(Engine::UtcClock::Today().year - 30);
    harness->StepSeconds(1);
    for (int story = 0; story < SaveManager::NumberOfStory; ++story) {
        for (int act = 0; act < 3; ++act) {
            EXPECT_EQ(SaveManager::GetActStatus(story, act), A) << story << "/" << act;
        }
    }
    EXPECT_EQ(Journal(0).shown.back(), "open") << "every act open: no padlock";
}

} // namespace
} // namespace MenuTest
