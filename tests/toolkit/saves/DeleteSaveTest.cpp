// The delete-save controls: shown only where the scene's DeleteSave service can delete, and a click on
// them reaches the service, whatever type stands in for it.

#include "toolkit/saves/DeleteSave.hpp"

#include "support/TempContent.hpp"
#include "toolkit/core/singleton/ManagedEnvironment.hpp"
#include "toolkit/popup/ParentalCheckManager.hpp"

#include "engine/platform/UtcClock.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/render/Screen.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/SceneManager.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using Brambleton::Tools::DeleteSave;

// A scene's own service, as the game's menu is.
class DeletingService : public DeleteSave {
public:
    int deletions = 0;

    bool CanDeleteSave() const override { return true; }
    void Delete() override { ++deletions; }
};

// Runs during static initialisation, before the tests, so that a scene file can create the service
// by this name. Naming DeleteSave as its base ties the type to the one the toolkit asks for.
const auto serviceRegistration = Engine::Reflect<DeletingService>("DeleteSaveTestService").Base<DeleteSave>();

// Half of the 1280 by 720 screen set below, so a tap here lands on the centred 200 by 100
// controls.
constexpr Engine::Vector2 kCentre{640, 360};

class DeleteSaveTest : public ::testing::Test {
protected:
    // The body runs after the members are built, so the harness already exists when the screen
    // size is set.
    DeleteSaveTest() { Engine::Screen::SetSize(1280, 720); }

    // A canvas with the delete-save controls in the middle of the screen; with `service`, an object
    // carrying the scene's own DeleteSave service.
    void Load(bool service, bool reverse) {
        // The canvas must stay the first object in the scene, because Controls() takes the first
        // root.
        const std::string controls = R"({"name": "Canvas", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas"}], "children": [
              {"name": "Controls", "transform": {"type": "RectTransform", "sizeDelta": [200, 100]},
               "components": [{"type": "Image"}, {"type": "Button", "colors": {"fadeDuration": 0}},
                              {"type": "DeleteSaveCaller"},
                              {"type": "Enable_GameObject_Saves", "reverse": )" +
                                     std::string(reverse ? "true" : "false") + "}]}]}";
        // Starts with a comma because it is appended to the objects array straight after the
        // canvas.
        const std::string serviceObject =
            service ? R"(, {"name": "Service", "components": [{"type": "DeleteSaveTestService"}]})" : "";
        content.Write("Scenes/Saves.json", R"({"objects": [)" + controls + serviceObject + "]}");
        Engine::Result<Engine::Scene*> scene = harness.LoadScene("Scenes/Saves.json");
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(scene) << scene.error();
        harness.Step();
    }

    // Goes through the parent's transform, so the controls are found even while they are switched
    // off, which the visibility test relies on.
    Engine::GameObject* Controls() const {
        auto* canvas = Engine::SceneManager::Current().GetActiveScene()->roots().front().get();
        return canvas->transform()->Find("Controls")->gameObject();
    }

    // Declared before the harness, whose options read content.root() as it is built.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
};

TEST_F(DeleteSaveTest, TheControlsShowExactlyWhenTheServiceCanDeleteUnlessReversed) {
    struct Case {
        bool service;
        bool reverse;
        bool shown;
    };
    // The controls show when service and reverse differ: a service without reverse shows them, a
    // service with reverse hides them. Without a scene service the answer is that nothing can be
    // deleted, so only reverse shows them.
    const Case cases[] = {
        {true, false, true}, {true, true, false}, {false, false, false}, {false, true, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "service " << test.service << ", reverse " << test.reverse);
        Load(test.service, test.reverse);
        EXPECT_EQ(Controls()->activeSelf(), test.shown);
    }
}

TEST_F(DeleteSaveTest, AClickOnTheControlsDeletesThroughTheScenesServiceOnceTheGateLetsItThrough) {
    Load(true, false);
    auto* service = Engine::SceneManager::Current().FindObjectOfType<DeletingService>();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(DeleteSave::Instance(), service);
    struct Case {
        int year;
        int deletions;
    };
    // With the clock in January 2026, a birth year of 2020 means an age of six at most and must be
    // refused, while 1980 means at least 45 and passes.
    Engine::UtcClock::Set(Engine::UtcClock::At({2026, 1}));
    for (const Case test : {Case{2020, 0}, Case{1980, 1}}) {
        SCOPED_TRACE(test.year);
        service->deletions = 0;
        harness.Tap(kCentre);
        auto* gate = Brambleton::Tools::ParentalCheckManager::Instance();
        ASSERT_TRUE(gate->IsDisplayed());
        EXPECT_EQ(service->deletions, 0) << "nothing is deleted before the gate answers";
        // The gate takes one digit at a time: 1980 goes in as 1, 9, 8, 0.
        for (const char digit : std::to_string(test.year)) {
            gate->AddAnswer(digit - '0');
        }
        // After a right answer the gate is closing or already gone by now, so the branch below
        // runs only for a refused year.
        harness.StepSeconds(0.2f);
        if (gate->IsDisplayed() && !gate->IsClosing()) {
            gate->ManualHide(); // a wrong year leaves the gate open: the grown-up closes it
        }
        // Gives the gate time to finish closing, so that a deletion triggered along the way is
        // counted.
        harness.StepSeconds(1);
        EXPECT_FALSE(gate->IsDisplayed());
        EXPECT_EQ(service->deletions, test.deletions);
    }
    // The clock is shared by the whole process and this fixture does not reset it, so a fixed 2026
    // would otherwise reach later tests.
    Engine::UtcClock::Set(std::nullopt);
}

TEST_F(DeleteSaveTest, ADerivedServiceRegistersAsDeleteSaveWhenItStarts) {
    content.Write("Scenes/Service.json",
                  R"({"objects": [{"name": "Service", "components": [{"type": "DeleteSaveTestService"}]}]})");
    ASSERT_TRUE(harness.LoadScene("Scenes/Service.json"));
    auto& registry = Brambleton::Tools::ManagedEnvironment::Instance();
    // The registry is asked directly because DeleteSave::Instance() can make a service itself,
    // which would spoil the check. Loading the scene does not register the service; its first step
    // does.
    EXPECT_EQ(registry.Get(typeid(DeleteSave)), nullptr) << "nothing has asked for it yet";
    harness.Step();
    auto* service = Engine::SceneManager::Current().FindObjectOfType<DeletingService>();
    EXPECT_EQ(registry.Get(typeid(DeleteSave)), service);
    // The service is filed under its base type alone, so code that knows only DeleteSave finds it,
    // while a lookup by the derived type finds nothing.
    EXPECT_EQ(registry.Get(typeid(DeletingService)), nullptr);
    EXPECT_EQ(DeleteSave::TryGetInstance(), service);
}

TEST_F(DeleteSaveTest, TryGetInstanceFindsNoServiceWithoutMakingOne) {
    content.Write("Scenes/Empty.json", R"({"objects": [{"name": "Nothing"}]})");
    ASSERT_TRUE(harness.LoadScene("Scenes/Empty.json"));
    harness.Step();
    // These checks must come before the call to Instance below, which creates a service and would
    // make them fail.
    EXPECT_EQ(DeleteSave::TryGetInstance(), nullptr);
    EXPECT_TRUE(Engine::SceneManager::Current().FindObjectsOfType<DeleteSave>(true).empty());
    EXPECT_NE(DeleteSave::Instance(), nullptr) << "Instance makes one";
    // The service made on demand is not the scene's own and reports that it cannot delete, which
    // keeps the controls hidden in a scene without one.
    EXPECT_FALSE(DeleteSave::Instance()->CanDeleteSave());
}

} // namespace
