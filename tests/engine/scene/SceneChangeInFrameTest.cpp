// A scene change asked for inside a frame takes effect at the frame's end, so whatever asked for it (a
// routine of an object of the scene being replaced) runs on safely until then.

#include "engine/data/Reflect.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/TempContent.hpp"

#include <gtest/gtest.h>

namespace {

class Switcher : public Engine::Component {
public:
    // Static: the host is gone when the test reads them.
    static inline bool loaded = false;
    static inline bool ranOn = false;
    static inline bool liveAtTheCall = false;

    Engine::Routine SwitchThenGoOn() {
        co_await Engine::NextFrame{};
        Engine::Result<Engine::Scene*> next = Engine::SceneManager::Current().LoadScene("Next");
        loaded = next.ok();
        // Under the address sanitizer these wrote into the freed host when the load replaced its scene.
        liveAtTheCall = gameObject()->scene() != nullptr && gameObject()->scene()->name() == "First";
        ranOn = true;
        co_await Engine::NextFrame{};
        ADD_FAILURE() << "the routine outlived its host";
    }
};

const auto registration = Engine::Reflect<Switcher>("SceneChangeInFrameSwitcher").Base<Engine::Component>();

TEST(SceneChangeInFrameTest, ASingleSceneLoadFromARoutineReplacesTheScenesAtTheFramesEnd) {
    TestSupport::TempContent content;
    content.Write("BuildList.json", R"({"scenes": ["Scenes/First.json", "Scenes/Next.json"]})");
    content.Write("Scenes/First.json", R"({"objects": [{"name": "FirstRoot"}]})");
    content.Write("Scenes/Next.json", R"({"objects": [{"name": "NextRoot"}]})");
    Engine::Harness harness({.content = content.root()});
    ASSERT_TRUE(harness.LoadScene("First").ok());
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Switcher>();
    const Engine::Ref<Switcher> held = host;
    host->StartCoroutine(host->SwitchThenGoOn());
    harness.Step();
    EXPECT_EQ(Engine::SceneManager::Current().GetActiveScene()->name(), "Next");
    EXPECT_EQ(Engine::SceneManager::Current().sceneCount(), 1);
    EXPECT_EQ(held.get(), nullptr) << "the host went with its scene";
    EXPECT_TRUE(Switcher::loaded);
    EXPECT_TRUE(Switcher::liveAtTheCall);
    EXPECT_TRUE(Switcher::ranOn);
    harness.Step(2);
}

} // namespace
