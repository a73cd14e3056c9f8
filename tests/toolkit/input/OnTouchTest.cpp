/*
 * Checks how a touchable turns presses and releases into played selectors. The fixture builds a
 * camera and a button in code, and input queued on the harness goes through the real
 * TouchEventManager to OnTouch, whose selectors call Play with an id on the recording controller.
 * The tests compare the recorded ids, the dispatcher's listener count and the pointer id that
 * OnTouch keeps. Input takes effect only when the harness steps, so presses and releases are
 * spread over frames.
 */
#include "toolkit/input/OnTouch.hpp"

#include "support/TempContent.hpp"

#include "toolkit/input/TouchEventManager.hpp"
#include "toolkit/interaction/Controller.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Brambleton::Tools::Controller;
using Brambleton::Tools::OnTouch;
using Brambleton::Tools::Selector;
using Brambleton::Tools::TouchEventManager;
using Engine::Vector2;
using ::testing::ElementsAre;

namespace {

// The controller the touchable's selectors play: it writes down the ids it is asked to play.
class PlayedIds : public Controller<> {
public:
    std::vector<std::string> played;

    void Play() override {}
    void Play(int) override {}
    void Play(const std::string& id) override { played.push_back(id); }
    void Pause() override {}
    void Pause(const std::string&) override {}
    void Resume() override {}
    void Resume(const std::string&) override {}
    void Abort() override {}
    void Abort(const std::string&) override {}
    float GetLifetime(const std::string&) override { return 0; }
    int NumResources() const override { return 0; }
};

// A button of one world unit at the centre of a 1280 x 720 screen (120 pixels per unit), made in code.
class OnTouchTest : public ::testing::Test {
protected:
    OnTouchTest() {
        Engine::Screen::SetSize(1280, 720);
        content.Write("Scenes/Empty.json", R"({"objects": []})");
        EXPECT_TRUE(harness.LoadScene("Scenes/Empty.json"));
        Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<Engine::Camera>()->orthographicSize = 3;

        // The button is left at its default position, so centre hits its collider, while aside is
        // 540 / 120 = 4.5 units to the left and about 2.2 down, well outside it.
        Engine::GameObject* button = Engine::GameObject::Create("Button");
        button->AddComponent<Engine::BoxCollider2D>();
        ids = button->AddComponent<PlayedIds>();
        touch = button->AddComponent<OnTouch>();
        touch->onPress = {SelectorOf("pressed")};
        touch->onRelease = {SelectorOf("released")};
        manager = TouchEventManager::Instance();
        harness.Step();
    }

    Selector SelectorOf(const std::string& id) const {
        Selector selector;
        // Selectors point at the recording controller, so ids must be set before this is called.
        selector.controller = ids;
        selector.selectedValues.push_back({id, Selector::PlayType::Play});
        return selector;
    }

    const Vector2 centre{640, 360};
    const Vector2 aside{100, 100};
    // Must be declared before harness, whose initializer reads content.root(); members are
    // destroyed in reverse, so the runtime also ends before its content does.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    PlayedIds* ids = nullptr;
    OnTouch* touch = nullptr;
    TouchEventManager* manager = nullptr;
};

TEST_F(OnTouchTest, OnlyThePressingPointersOwnReleaseFiresTheReleaseSelectorsAndAnyReleaseUnsubscribes) {
    const struct {
        const char* name;
        std::function<void()> play;
        std::vector<std::string> expected;
    } cases[] = {
        {"a tap", [&] { harness.Tap(centre, 1); }, {"pressed", "released"}},
        {"a release elsewhere first",
         [&] {
             // Finger 2 never touches the button, yet its release reaches the button's listener.
             // That release does not match finger 1, so nothing plays, but it unsubscribes the
             // button, and finger 1's own release is no longer heard.
             harness.TouchDown(2, aside);
             harness.Step();
             harness.TouchDown(1, centre);
             harness.Step();
             harness.TouchUp(2, aside);
             harness.Step();
             harness.TouchUp(1, centre);
             harness.Step();
         },
         {"pressed"}},
        {"paused while held",
         [&] {
             harness.TouchDown(1, centre);
             harness.Step();
             // Pausing releases the held press at once under a pointer id other than 1, so the
             // release selectors stay silent; the real release then arrives while nothing is
             // dispatched.
             manager->Pause();
             harness.TouchUp(1, centre);
             harness.Step();
             manager->Resume();
         },
         {"pressed"}},
        {"the mouse",
         [&] {
             harness.MouseDown(0, centre);
             harness.Step();
             harness.MouseUp(0, centre);
             harness.Step();
         },
         {"pressed", "released"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share one button and one dispatcher, so the record is emptied here and each row
        // has to lift the pointers it put down.
        ids->played.clear();
        row.play();
        EXPECT_EQ(ids->played, row.expected);
        EXPECT_EQ(manager->OnRelease.listenerCount(), 0u);
        // The id of the last pressing pointer is kept after the release: 1 for the finger, -1 for
        // the left mouse button.
        EXPECT_EQ(touch->IdInterraction(), row.name == std::string("the mouse") ? -1 : 1);
    }
}

TEST_F(OnTouchTest, BothSwitchesMustBeOnForAPressToReachIt) {
    // Each of the first two taps has exactly one switch off, so either switch alone is shown to
    // block the press.
    touch->SetTouchEnabled(false);
    harness.Tap(centre, 1);
    touch->SetTouchEnabled(true);
    touch->SetEnabled(false);
    harness.Tap(centre, 1);
    EXPECT_TRUE(ids->played.empty());

    touch->SetEnabled(true);
    harness.Tap(centre, 1);
    EXPECT_THAT(ids->played, ElementsAre("pressed", "released"));
}

} // namespace
