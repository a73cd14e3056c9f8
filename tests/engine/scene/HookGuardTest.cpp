// What a component throws from any call the engine makes into it is logged once with where it happened,
// the component is disabled, and the frame goes on for everything else.

#include "engine/data/Event.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "support/Recorder.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class HookThrower : public Engine::Component {
public:
    // Set from the scene's JSON and compared with each hook's name, so one class can fail in any
    // of the seven hooks.
    std::string throwIn; // the hook that throws
    Engine::Event<> onPoke;
    int updates = 0;

    void Fail() { throw std::runtime_error("the method failed"); }

protected:
    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override { Maybe("Start"); }
    void Update() override {
        // Counted before the possible throw, so an Update that throws still counts as one run.
        ++updates;
        Maybe("Update");
    }
    void LateUpdate() override { Maybe("LateUpdate"); }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }

private:
    void Maybe(const char* hook) const {
        if (throwIn == hook) {
            throw std::runtime_error(std::string("thrown in ") + hook);
        }
    }
};

// Runs during static initialisation, so the type is known before a test loads a scene. The
// registered names are the ones the scene text uses: the keys throwIn and onPoke, and the method
// Fail.
const auto registration = Engine::Reflect<HookThrower>("HookThrower")
                              .Base<Engine::Component>()
                              .Field("throwIn", &HookThrower::throwIn)
                              .Field("onPoke", &HookThrower::onPoke)
                              .Method("Fail", &HookThrower::Fail);

// The harness is declared after the content and so destroyed first, while the files are still
// there. It is optional because the scene files are written before it is built. The two raw
// pointers are valid only as long as the scene's objects live.
struct World {
    TestSupport::TempContent content;
    std::optional<Engine::Harness> harness;
    Engine::GameObject* root = nullptr;
    HookThrower* thrower = nullptr;

    explicit World(const std::string& throwIn) {
        content.Write("Scenes/A.json", R"({"objects": [{"name": "Root", "components": [{"type": "Recorder"}],
            "children": [{"name": "Child", "components": [{"type": "HookThrower", "throwIn": ")" +
                                           throwIn + R"(", "onPoke": [{"target": "Root/Child",
                "component": "HookThrower", "method": "Fail"}]}]}]}]})");
        content.Write("BuildList.json", R"({"scenes": ["Scenes/A.json"]})");
        harness.emplace(Engine::RuntimeOptions{.content = content.root()});
        Engine::Result<Engine::Scene*> scene = harness->LoadScene("A");
        // Not an ASSERT, because those return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(scene) << scene.error();
        root = (*scene)->roots().front().get();
        thrower = root->transform()->Find("Child")->gameObject()->GetComponent<HookThrower>();
    }

    // Counts errors from any source, so an expected 1 also rules out unrelated ones.
    std::size_t Errors() const { return harness->logs().Count(Engine::LogLevel::Error); }
};

TEST(HookGuardTest, AThrowingHookIsLoggedOnceWithWhereAndTheComponentIsDisabled) {
    for (const char* hook :
         {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(hook);
        // A new world for each hook, so the error count starts again and a component disabled by
        // one case cannot affect the next.
        World world(hook);
        world.harness->Step(3);
        // Drops what was recorded so far, so the count below covers only the two frames stepped
        // after the destruction.
        TestSupport::Recorder::Take();
        // Going away calls the last two hooks.
        Engine::Destroy(world.thrower->gameObject());
        world.harness->Step(2);
        EXPECT_EQ(world.Errors(), 1u);
        // For Update the text reads "Update of HookThrower on Root/Child threw: thrown in Update;
        // the component is disabled".
        EXPECT_TRUE(world.harness->logs().Contains(
            Engine::LogLevel::Error, std::string(hook) + " of HookThrower on Root/Child threw: thrown in " +
                                         hook + "; the component is disabled"));
        // The rest of the scene went on with every frame.
        const std::vector<std::string> later = TestSupport::Recorder::Take();
        EXPECT_EQ(std::count(later.begin(), later.end(), "Root.Update"), 2) << hook;
    }
}

TEST(HookGuardTest, AThrowingUpdateRunsOnceAndNeverAgain) {
    World world("Update");
    world.harness->Step(5);
    // Five frames but one run: the first throw disables the component, which stays alive and can
    // still be read here.
    EXPECT_EQ(world.thrower->updates, 1);
    EXPECT_FALSE(world.thrower->enabled());
    EXPECT_EQ(world.Errors(), 1u);
}

TEST(HookGuardTest, AThrowingEventMethodIsLoggedAndTheEventGoesOn) {
    World world("");
    world.harness->Step();
    // Called from the test itself, outside any frame; the event finds Fail through the target and
    // method named in the scene, and the exception must not reach this line.
    world.thrower->onPoke.Invoke();
    EXPECT_EQ(world.Errors(), 1u);
    EXPECT_TRUE(world.harness->logs().Contains(
        Engine::LogLevel::Error,
        "Fail of HookThrower on Root/Child threw: the method failed; the component is disabled"));
    world.harness->Step();
}

} // namespace
