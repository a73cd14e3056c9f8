/*
 * Checks the two singleton kinds that are not scene components: a plain object, and a data asset
 * loaded from Resources or created when there is none. Hooks on Ledger and Lantern count their
 * calls in statics, and the tests compare those counts before and after an environment is closed.
 * The fixture starts an engine for each test and zeroes the counts.
 */
#include "toolkit/core/singleton/Singleton.hpp"
#include "toolkit/core/singleton/ScriptableSingleton.hpp"

#include "support/TempContent.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"

#include <gtest/gtest.h>

using Brambleton::Tools::ManagedEnvironment;
using Brambleton::Tools::ScriptableSingleton;
using Brambleton::Tools::Singleton;

namespace {

struct Calls {
    int init = 0;
    int deinit = 0;
    int load = 0;
    int create = 0;
};

class Ledger : public Singleton<Ledger> {
public:
    // Static so that the counts outlive the instance; Deinit is checked after the environment
    // holding the ledger has closed.
    static inline Calls calls;
    void Init() override { ++calls.init; }
    void Deinit() override { ++calls.deinit; }
};

class Lantern : public ScriptableSingleton<Lantern> {
public:
    static inline Calls calls;
    int brightness = 1;
    void Init() override { ++calls.init; }
    void Load() override { ++calls.load; }
    void Create() override { ++calls.create; }
};

const auto lanternRegistration =
    Engine::Reflect<Lantern>("Lantern").Field("brightness", &Lantern::brightness);

class SingletonTest : public ::testing::Test {
protected:
    // The statics carry over between tests in one process, so each test starts from zero. The
    // harness member is already built when this body runs.
    SingletonTest() {
        Ledger::calls = {};
        Lantern::calls = {};
    }

    // Creates the environment and makes it current, so singletons asked for next belong to it and
    // go when it closes.
    void EnterEnvironment(const std::string& name) {
        ManagedEnvironment& registry = ManagedEnvironment::Instance();
        registry.SwitchEnvironment(registry.CreateNewEnvironment(name));
    }

    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
};

TEST_F(SingletonTest, PlainSingletonIsMadeOncePerEnvironmentAndDeinitialisedWhenItCloses) {
    EnterEnvironment("Act");
    Ledger* ledger = Ledger::Instance();
    ASSERT_NE(ledger, nullptr);
    EXPECT_EQ(Ledger::Instance(), ledger);
    EXPECT_EQ(Ledger::calls.init, 1);

    ManagedEnvironment::Instance().CloseEnvironment("Act", ManagedEnvironment::ROOT_NAME);
    EXPECT_EQ(Ledger::calls.deinit, 1);

    // The root environment is current again and holds no ledger, so this lookup makes a second one
    // and Init reaches 2.
    ASSERT_NE(Ledger::Instance(), nullptr);
    EXPECT_EQ(Ledger::calls.init, 2);
}

TEST_F(SingletonTest, DataAssetSingletonIsLoadedByTypeNameAndReloadedAfterItsEnvironmentCloses) {
    // Brightness 7 differs from the default of 1, so reading 7 proves the file was used and not a
    // freshly created asset.
    content.Write("Resources/Lantern.json", R"({"type": "Lantern", "brightness": 7})");
    EnterEnvironment("Act");

    const Engine::Ref<Lantern> first(Lantern::Instance());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->brightness, 7);
    EXPECT_EQ(Lantern::Instance(), first.get());
    EXPECT_EQ(Lantern::calls.load, 1);
    EXPECT_EQ(Lantern::calls.create, 0);
    EXPECT_EQ(Lantern::calls.init, 1);

    ManagedEnvironment::Instance().CloseEnvironment("Act", ManagedEnvironment::ROOT_NAME);
    // The asset is destroyed during the step, and the Ref then reads as null.
    harness.Step();
    EXPECT_EQ(first, nullptr);

    Lantern* second = Lantern::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->brightness, 7);
    EXPECT_EQ(Lantern::calls.load, 2);
    EXPECT_EQ(Lantern::calls.init, 2);
}

TEST_F(SingletonTest, DataAssetSingletonWithoutAResourceIsCreatedEmpty) {
    Lantern* lantern = Lantern::Instance();

    ASSERT_NE(lantern, nullptr);
    // With no file to load, Create runs in place of Load, the field keeps its default of 1, and
    // the asset is named after its type.
    EXPECT_EQ(lantern->brightness, 1);
    EXPECT_EQ(lantern->name(), "Lantern");
    EXPECT_EQ(Lantern::calls.create, 1);
    EXPECT_EQ(Lantern::calls.load, 0);
    EXPECT_EQ(Lantern::calls.init, 1);
}

} // namespace
