/*
 * Checks how a singleton component comes into being from a template object: directly through
 * SideLoad, or through Instance, which searches the AutoLoad assets when nothing is registered. In
 * both cases the template is copied, the copy's component is entered in the ManagedEnvironment,
 * and the template itself keeps its active state.
 */
#include "toolkit/core/singleton/AutoLoad.hpp"

#include "support/TempContent.hpp"

#include "toolkit/core/singleton/MonoSingleton.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"

#include <gtest/gtest.h>

using Brambleton::Tools::AutoLoad;
using Brambleton::Tools::ManagedEnvironment;
using Brambleton::Tools::MonoSingleton;
using Brambleton::Tools::MonoSingletonBase;
using Brambleton::Tools::SideLoadError;

namespace {

class Kiln : public MonoSingleton<Kiln> {
public:
    bool awoke = false;

protected:
    // Runs only once the object is active, which lets the flag show whether the copy was woken.
    void Awake() override { awoke = true; }
};

const auto kilnRegistration = Engine::Reflect<Kiln>("AutoLoadTestKiln").Base<MonoSingletonBase>();

class AutoLoadTest : public ::testing::Test {
protected:
    AutoLoadTest() {
        // The templates are written before the engine opens the folder, so the harness is held by
        // pointer and built last.
        content.Write("Templates/Kiln.json", R"({"object": {"components": [{"type": "AutoLoadTestKiln"}]}})");
        content.Write("Templates/Empty.json", R"({"object": {}})");
        harness = std::make_unique<Engine::Harness>(Engine::RuntimeOptions{.content = content.root()});
    }

    static Engine::GameObject* Template(const std::string& path) {
        return dynamic_cast<Engine::GameObject*>(*Engine::AssetStore::Current().Load(path));
    }

    TestSupport::TempContent content;
    std::unique_ptr<Engine::Harness> harness;
};

TEST_F(AutoLoadTest, SideLoadedCopyTakesTheTemplatesActiveStateAndIsRegisteredBeforeWaking) {
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active ? "active template" : "inactive template");
        Engine::GameObject* original = Template("Templates/Kiln.json");
        original->SetActive(active);

        Kiln* kiln = AutoLoad::SideLoad<Kiln>(original);

        ASSERT_NE(kiln, nullptr);
        EXPECT_NE(kiln->gameObject(), original);
        EXPECT_EQ(kiln->gameObject()->activeSelf(), active);
        EXPECT_EQ(kiln->awoke, active);
        EXPECT_EQ(original->activeSelf(), active);
        // Holds for the inactive copy too, whose Awake has not run, so registration cannot depend
        // on waking.
        EXPECT_EQ(ManagedEnvironment::Instance().Get(typeid(Kiln)), kiln);
    }
}

TEST_F(AutoLoadTest, SideLoadOfATemplateWithoutTheComponentFailsAndRestoresTheTemplate) {
    Engine::GameObject* original = Template("Templates/Empty.json");

    try {
        AutoLoad::SideLoad<Kiln>(original);
        FAIL() << "expected a SideLoadError";
    } catch (const SideLoadError& error) {
        // The template has no name in its JSON; Empty comes from the file name.
        EXPECT_STREQ(error.what(), "Failed to instantiate Object Empty");
    }
    EXPECT_TRUE(original->activeSelf());
    EXPECT_EQ(ManagedEnvironment::Instance().Get(typeid(Kiln)), nullptr);
    // No template at all is not an error: the result is null and nothing is thrown.
    EXPECT_EQ(AutoLoad::SideLoad<Kiln>(nullptr), nullptr);
}

TEST_F(AutoLoadTest, FirstAssetWithATemplateForTheTypeServesIt) {
    // A_Nothing comes first in file order but offers no Kiln, and neither does the first entry of
    // B_Kiln, so the search has to pass over both.
    content.Write("Resources/AutoLoad/A_Nothing.json",
                  R"({"type": "AutoLoad", "resources": [{"asset": "Templates/Empty.json"}]})");
    content.Write("Resources/AutoLoad/B_Kiln.json", R"({"type": "AutoLoad", "resources": [
        {"asset": "Templates/Empty.json"}, {"asset": "Templates/Kiln.json"}]})");

    Kiln* kiln = Kiln::Instance();

    ASSERT_NE(kiln, nullptr);
    EXPECT_EQ(kiln->gameObject()->name(), "Kiln");
    EXPECT_TRUE(kiln->isInit);
    EXPECT_TRUE(Template("Templates/Kiln.json")->activeSelf());
}

} // namespace
