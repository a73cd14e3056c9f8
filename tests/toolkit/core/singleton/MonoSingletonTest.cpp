/*
 * Drives a per-environment component singleton through a real engine run, with Pond as the
 * component under test. A test calls Start to write the scene and optional template and boot a
 * harness, asks Pond::Instance() for the component, then steps frames so that starts and
 * destructions take effect. The Init and Deinit counters on Pond show whether it was adopted,
 * rejected or left alone, while its label and object name show where it came from. The last test
 * manages its own harness, because it has to watch the engine being torn down.
 */
#include "toolkit/core/singleton/MonoSingleton.hpp"

#include "support/TempContent.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using Brambleton::Tools::ManagedEnvironment;
using Brambleton::Tools::MonoSingleton;
using Brambleton::Tools::MonoSingletonBase;

namespace {

class Pond : public MonoSingleton<Pond> {
public:
    std::string label;
    int inits = 0;
    int deinits = 0;

    void Init() override { ++inits; }
    void Deinit() override { ++deinits; }
};

// Never placed anywhere: asked for only while the engine shuts down.
class Heron : public MonoSingleton<Heron> {};

// Asks for a Heron from its own destruction, as a service user tearing down at exit would.
class LastCaller : public Engine::Component {
public:
    // Three outcomes are told apart: empty means OnDestroy never ran, true means the lookup gave
    // null, false means a Heron was handed out. A plain bool could not show that the callback was
    // missed.
    static inline std::optional<bool> heronWasNull;

protected:
    void OnDestroy() override { heronWasNull = Heron::Instance() == nullptr; }
};

// Gives Pond the type name that the JSON below uses and makes label loadable from it. As a
// namespace-scope constant it runs before any test starts.
const auto pondRegistration =
    Engine::Reflect<Pond>("MonoSingletonTestPond").Base<MonoSingletonBase>().Field("label", &Pond::label);

class MonoSingletonTest : public ::testing::Test {
protected:
    // Call it once, before anything asks for a Pond. The files are written first because the
    // harness is given the content root and loads the scene at once. sceneObjects is pasted
    // between the brackets of the objects array, so it is a comma-separated list of objects, and
    // an empty string gives an empty scene.
    void Start(const std::string& sceneObjects, bool withTemplate) {
        content.Write("Scenes/Pond.json", "{\"objects\": [" + sceneObjects + "]}");
        if (withTemplate) {
            content.Write("Templates/Pond.json",
                          R"({"object": {"components": [
                                {"type": "MonoSingletonTestPond", "label": "template"}]}})");
            content.Write("Resources/AutoLoad/Services.json",
                          R"({"type": "AutoLoad", "resources": [{"asset": "Templates/Pond.json"}]})");
        }
        harness = std::make_unique<Engine::Harness>(Engine::RuntimeOptions{.content = content.root()});
        ASSERT_TRUE(harness->LoadScene("Scenes/Pond.json").ok());
    }

    // Reaches a Pond by its label without going through Instance(), so looking for a duplicate
    // does not itself trigger an adoption. Gives null if no label matches.
    static Pond* Find(const std::string& label) {
        for (Pond* pond : Engine::SceneManager::Current().FindObjectsOfType<Pond>(true)) {
            if (pond->label == label) {
                return pond;
            }
        }
        return nullptr;
    }

    TestSupport::TempContent content;
    // Held by pointer so that Start can write content before the engine exists. Declared after
    // content, so it is destroyed first, while the content it was given is still there.
    std::unique_ptr<Engine::Harness> harness;
};

constexpr const char* kScenePond =
    R"({"name": "ScenePond", "components": [{"type": "MonoSingletonTestPond", "label": "scene"}]})";
constexpr const char* kInactiveScenePond =
    R"({"name": "ScenePond", "active": false, "components": [{"type": "MonoSingletonTestPond", "label": "scene"}]})";

struct AdoptionCase {
    const char* name;
    const char* sceneObjects;
    bool withTemplate;
    const char* expectedLabel;
    // Separates the sources by name: "ScenePond" is the object in the scene, "Pond" matches the
    // template's file name since its JSON gives none, and "MonoSingletonTestPond" is the
    // registered type name on a newly made object.
    const char* expectedObjectName;
};

class MonoSingletonAdoptionTest : public MonoSingletonTest,
                                  public ::testing::WithParamInterface<AdoptionCase> {};

TEST_P(MonoSingletonAdoptionTest, TakesTheFirstSourceInLookupOrderAndInitialisesItOnce) {
    const AdoptionCase& given = GetParam();
    Start(given.sceneObjects, given.withTemplate);

    Pond* pond = Pond::Instance();

    ASSERT_NE(pond, nullptr);
    EXPECT_EQ(pond->label, given.expectedLabel);
    EXPECT_EQ(pond->gameObject()->name(), given.expectedObjectName);
    EXPECT_EQ(pond->env, ManagedEnvironment::ROOT_NAME);
    // Instance() has already run Init by the time it returns; no frame has been stepped yet.
    EXPECT_EQ(pond->inits, 1);
    // Its own start finds itself registered: no second Init, no giving up.
    harness->Step(2);
    EXPECT_EQ(Pond::Instance(), pond);
    EXPECT_EQ(pond->inits, 1);
    EXPECT_EQ(pond->deinits, 0);
}

// Each case takes away the source that won before. With a template present, an active scene
// component still wins; an inactive one is passed over for the template; with neither, a new
// object is made and its label stays empty.
INSTANTIATE_TEST_SUITE_P(
    LookupOrder, MonoSingletonAdoptionTest,
    ::testing::Values(AdoptionCase{"SceneComponentBeforeTemplate", kScenePond, true, "scene", "ScenePond"},
                      AdoptionCase{"InactiveSceneComponentSkipped", kInactiveScenePond, true, "template",
                                   "Pond"},
                      AdoptionCase{"TemplateBeforeNewObject", "", true, "template", "Pond"},
                      AdoptionCase{"NewObjectLast", "", false, "", "MonoSingletonTestPond"}),
    [](const ::testing::TestParamInfo<AdoptionCase>& info) { return std::string(info.param.name); });

TEST_F(MonoSingletonTest, DuplicateOnlyGivesUpAndIsAdoptedOnceTheRegisteredOneIsDestroyed) {
    Start(R"({"name": "A", "components": [{"type": "MonoSingletonTestPond", "label": "a"}]},
             {"name": "B", "components": [{"type": "MonoSingletonTestPond", "label": "b"}]})",
          false);
    Pond* first = Pond::Instance();
    ASSERT_EQ(first, Find("a"));

    // The frame lets B start. It finds A registered, so it gets Deinit without ever having had
    // Init, yet stays enabled and unmanaged, which leaves it available for adoption later.
    harness->Step();
    Pond* duplicate = Find("b");
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->deinits, 1);
    EXPECT_EQ(duplicate->inits, 0);
    EXPECT_TRUE(duplicate->enabled());
    EXPECT_FALSE(duplicate->IsManaged());

    Engine::Destroy(first->gameObject());
    // Destruction takes effect during the step. Only after it does the lookup pass over the first
    // Pond and adopt B, whose Init count then goes from 0 to 1.
    harness->Step();
    EXPECT_EQ(Pond::Instance(), duplicate);
    EXPECT_EQ(duplicate->inits, 1);
    EXPECT_TRUE(duplicate->IsManaged());
}

TEST_F(MonoSingletonTest, ComponentThatStartsUnaskedRegistersItself) {
    Start(kScenePond, false);
    harness->Step();

    // Nothing has called Instance() yet, so the Init counted here can only come from the
    // component's own start.
    Pond* pond = Find("scene");
    EXPECT_EQ(pond->inits, 1);
    EXPECT_EQ(pond->env, ManagedEnvironment::ROOT_NAME);
    EXPECT_EQ(Pond::Instance(), pond);
    EXPECT_EQ(pond->inits, 1);
}

TEST_F(MonoSingletonTest, ClosedEnvironmentDestroysItsComponentAndTheNextLookupMakesAFreshOne) {
    Start(kScenePond, false);
    ManagedEnvironment& registry = ManagedEnvironment::Instance();
    ASSERT_TRUE(registry.SwitchEnvironment(registry.CreateNewEnvironment("Act")));
    Pond* old = Pond::Instance();
    ASSERT_EQ(old, Find("scene"));
    // A Ref compares equal to null once its object is destroyed, whereas the raw pointer would
    // dangle after the step below.
    const Engine::Ref<Pond> oldRef(old);

    ASSERT_TRUE(registry.CloseEnvironment("Act", ManagedEnvironment::ROOT_NAME));
    harness->Step();
    EXPECT_EQ(oldRef, nullptr);

    Pond* fresh = Pond::Instance();
    ASSERT_NE(fresh, nullptr);
    // Closing "Act" named the root as the environment to go on in, so the new Pond belongs there.
    // The scene's own Pond is gone, which leaves a new object as the only source.
    EXPECT_EQ(fresh->env, ManagedEnvironment::ROOT_NAME);
    EXPECT_EQ(fresh->gameObject()->name(), "MonoSingletonTestPond");
}

TEST_F(MonoSingletonTest, ObjectStampedByAnotherEnvironmentIsNeverAdoptedAgain) {
    Start(kScenePond, false);
    ManagedEnvironment& registry = ManagedEnvironment::Instance();
    Pond* rootPond = Pond::Instance();
    ASSERT_TRUE(registry.SwitchEnvironment(registry.CreateNewEnvironment("Act")));

    // Switching away does not release the root's Pond: it stays managed, so the lookup in "Act"
    // has to make another one.
    EXPECT_TRUE(rootPond->IsManaged());
    Pond* actPond = Pond::Instance();
    EXPECT_NE(actPond, rootPond);
    EXPECT_EQ(actPond->env, "Act");
}

TEST(MonoSingletonQuitTest, AfterShutdownBeginsNothingIsMadeAndTheNextEngineStartsAfresh) {
    TestSupport::TempContent content;
    {
        Engine::Harness harness(Engine::RuntimeOptions{.content = content.root()});
        ASSERT_NE(Pond::Instance(), nullptr);
        Engine::GameObject::Create("Caller")->AddComponent<LastCaller>();
        // The value is static and would outlive an earlier run in the same process. It is cleared
        // just before the scope ends, since the harness destructor is what triggers OnDestroy.
        LastCaller::heronWasNull.reset();
    }
    ASSERT_TRUE(LastCaller::heronWasNull.has_value());
    EXPECT_TRUE(*LastCaller::heronWasNull);

    // A second engine in the same process must start with the quitting flag down; otherwise the
    // Heron refused during shutdown would be refused here too.
    Engine::Harness next(Engine::RuntimeOptions{.content = content.root()});
    EXPECT_FALSE(MonoSingletonBase::IsQuitting());
    EXPECT_NE(Heron::Instance(), nullptr);
}

} // namespace
