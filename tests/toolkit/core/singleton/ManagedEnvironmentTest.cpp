/*
 * Checks the registry that keeps one object per type key in named environments, with a root that
 * stays open. Objects enter the current environment through Set or by creating a singleton, are
 * told when they are replaced or their environment closes, and are looked up again by type. The
 * tests note those calls in a shared journal and compare its order. The last group drives a whole
 * transition: a fake screen raises the loading steps and the registry, listening to it, changes
 * environment part-way.
 */
#include "toolkit/core/singleton/ManagedEnvironment.hpp"

#include "support/TempContent.hpp"

#include "toolkit/core/singleton/Singleton.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using Brambleton::Tools::IEnvironmentObject;
using Brambleton::Tools::ITransitionEvents;
using Brambleton::Tools::ManagedEnvironment;
using Brambleton::Tools::TransitionEvent;
using Brambleton::Tools::TransitionState;
using ::testing::ElementsAre;

namespace EnvironmentTests {

// Notes every OnClose it gets, by label, in one shared journal.
struct Closings {
    static std::vector<std::string>& Journal() {
        // Function-local and static, so it is shared by the objects of a test and outlives them;
        // the fixture empties it.
        static std::vector<std::string> journal;
        return journal;
    }
};

class Otter : public IEnvironmentObject {
public:
    explicit Otter(std::string label = "otter") : label(std::move(label)) {}
    void OnClose() override { Closings::Journal().push_back(label); }
    std::string label;
};

// Instance creates it on first use and enters it in the current environment, with Init at creation
// and Deinit on closing.
class Badger : public Brambleton::Tools::Singleton<Badger> {
public:
    void Init() override { Closings::Journal().push_back("badger init"); }
    void Deinit() override { Closings::Journal().push_back("badger deinit"); }
};

// Stands in for the transition screen: a component in the registry that announces steps to listeners.
class FakeTransition : public Engine::Component, public IEnvironmentObject, public ITransitionEvents {
public:
    ListenerId AddTransitionListener(Listener listener) override {
        listeners.emplace_back(++lastId, std::move(listener));
        return lastId;
    }
    void RemoveTransitionListener(ListenerId id) override {
        std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
    }
    void OnClose() override { Closings::Journal().push_back("transition"); }

    // Raises a scene load's steps in order; `atStep` sees the current environment after each one.
    void RaiseLoad(std::vector<std::pair<TransitionState, std::string>>& atStep) {
        for (TransitionState state :
             {TransitionState::PreClosing, TransitionState::Closing, TransitionState::Closed,
              TransitionState::PreLoading, TransitionState::Loading, TransitionState::Loaded,
              TransitionState::PreOpening, TransitionState::Opening, TransitionState::Open}) {
            // Walked by index because a listener may remove entries during its call, which would
            // invalidate the iterators of a range loop.
            for (std::size_t index = 0; index < listeners.size(); ++index) {
                // Copied out of the vector, so the callable stays alive while it runs even if it
                // removes its own entry.
                const Listener listener = listeners[index].second;
                listener(this, TransitionEvent{state});
            }
            atStep.emplace_back(state, ManagedEnvironment::CurrentEnvironment());
        }
    }

    std::vector<std::pair<ListenerId, Listener>> listeners;
    ListenerId lastId = 0;
};

class ManagedEnvironmentTest : public ::testing::Test {
protected:
    ManagedEnvironmentTest() : harness(Engine::RuntimeOptions{.content = content.root()}) {
        Closings::Journal().clear();
    }

    ManagedEnvironment& registry() { return ManagedEnvironment::Instance(); }

    // Registers a labelled plain object under type key T in the current environment.
    template <typename T>
    void Put(const std::string& label) {
        // This form of Set hands the object over; the form taking a reference, used for
        // components, leaves it with its GameObject.
        registry().Set(typeid(T), std::make_unique<Otter>(label));
    }

    TestSupport::TempContent content;
    Engine::Harness harness;
};

// Bare keys: the registry needs the type identity, not an object of that type, so an Otter can be
// stored under either.
struct Key1 {};
struct Key2 {};

TEST_F(ManagedEnvironmentTest, SameNameGetsNumberedSuffixesAndCreatingDoesNotSwitch) {
    EXPECT_EQ(registry().CreateNewEnvironment("Act"), "Act");
    // The returned name can differ from the one asked for, so callers have to switch by the return
    // value.
    EXPECT_EQ(registry().CreateNewEnvironment("Act"), "Act_001");
    EXPECT_EQ(registry().CreateNewEnvironment("Act"), "Act_002");
    EXPECT_EQ(ManagedEnvironment::CurrentEnvironment(), ManagedEnvironment::ROOT_NAME);
    EXPECT_TRUE(registry().SwitchEnvironment("Act_001"));
    EXPECT_FALSE(registry().SwitchEnvironment("Act_003"));
    EXPECT_EQ(ManagedEnvironment::CurrentEnvironment(), "Act_001");
}

TEST_F(ManagedEnvironmentTest, RootAndUnknownEnvironmentsAreNeverClosed) {
    Put<Key1>("root object");

    EXPECT_FALSE(registry().CloseEnvironment(ManagedEnvironment::ROOT_NAME, "Act"));
    EXPECT_FALSE(registry().CloseEnvironment("Nowhere", ManagedEnvironment::ROOT_NAME));

    EXPECT_TRUE(Closings::Journal().empty());
    EXPECT_NE(registry().Get(typeid(Key1)), nullptr);
}

TEST_F(ManagedEnvironmentTest, ClosingAnEnvironmentClosesItsObjectsInOrderAndFallsBack) {
    registry().SwitchEnvironment(registry().CreateNewEnvironment("Act"));
    Put<Key1>("first");
    // Created between the two Puts, so its place in the closing order shows that singletons and
    // plain objects share one sequence.
    Badger* badger = Badger::Instance();
    Put<Key2>("second");
    ASSERT_EQ(Badger::Instance(), badger);

    EXPECT_TRUE(registry().CloseEnvironment("Act", ManagedEnvironment::ROOT_NAME));

    EXPECT_THAT(Closings::Journal(), ElementsAre("badger init", "first", "badger deinit", "second"));
    EXPECT_EQ(ManagedEnvironment::CurrentEnvironment(), ManagedEnvironment::ROOT_NAME);
    EXPECT_EQ(registry().Get(typeid(Key1), "Act"), nullptr);
    EXPECT_FALSE(registry().SwitchEnvironment("Act"));
}

TEST_F(ManagedEnvironmentTest, ReplacingAnEntryClosesTheOldObject) {
    Put<Key1>("old");
    Put<Key1>("new");

    EXPECT_THAT(Closings::Journal(), ElementsAre("old"));
    EXPECT_EQ(static_cast<Otter*>(registry().Get(typeid(Key1)))->label, "new");
}

TEST_F(ManagedEnvironmentTest, DestroyedComponentReadsAsMissing) {
    Engine::GameObject* object = Engine::GameObject::Create("Screen");
    auto* screen = object->AddComponent<FakeTransition>();
    // The registry gets a reference here and has to notice by itself when the component is
    // destroyed.
    registry().Set(typeid(FakeTransition), *screen);
    ASSERT_EQ(registry().Get(typeid(FakeTransition)), screen);

    Engine::DestroyImmediate(object);

    EXPECT_EQ(registry().Get(typeid(FakeTransition)), nullptr);
    Put<FakeTransition>("replacement"); // the dead entry is replaced without being told anything
    // There is no transition entry, because OnClose must not be called on an object that is
    // already destroyed.
    EXPECT_TRUE(Closings::Journal().empty());
}

TEST_F(ManagedEnvironmentTest, ListsEveryEnvironmentWithItsEntries) {
    Put<Key1>("otter");
    registry().CreateNewEnvironment("Act");

    // An entry shows its key type and then the type of the object stored, which differ here. Act
    // has no entries but still gets a heading.
    EXPECT_EQ(registry().ToString(), "Active Environment : Root Environment\n\n"
                                     "Environment : Root Environment,\n\t- EnvironmentTests::Key1 = "
                                     "EnvironmentTests::Otter\n\n"
                                     "Environment : Act,\n\n");
}

TEST(ManagedEnvironmentResetTest, EachEngineStartsWithOnlyTheRootEnvironment) {
    TestSupport::TempContent content;
    {
        Engine::Harness first(Engine::RuntimeOptions{.content = content.root()});
        ManagedEnvironment::Instance().SwitchEnvironment(
            ManagedEnvironment::Instance().CreateNewEnvironment("Act"));
    }
    Engine::Harness second(Engine::RuntimeOptions{.content = content.root()});
    EXPECT_EQ(ManagedEnvironment::CurrentEnvironment(), ManagedEnvironment::ROOT_NAME);
    EXPECT_EQ(ManagedEnvironment::Instance().CreateNewEnvironment("Act"), "Act");
}

struct TransitionCase {
    const char* name;
    const char* from;        // made and entered first, unless it is the root
    const char* destination; // made beforehand (holding an object) when `destinationExists`
    bool destinationExists;
    // Current from PreLoading onwards; up to Closed it is still from.
    const char* expectedCurrent;
    std::vector<std::string> expectedClosings;
    bool fromSurvives;
};

class EnvironmentTransitionTest : public ManagedEnvironmentTest,
                                  public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(EnvironmentTransitionTest, SwitchesAtPreLoadingAndClosesTheEnvironmentLeft) {
    const TransitionCase& given = GetParam();
    if (given.destinationExists) {
        // Entered just long enough to place an object in it, then left for the root, so the
        // transition does not start from there.
        registry().SwitchEnvironment(registry().CreateNewEnvironment(given.destination));
        Put<Key2>("destination object");
        registry().SwitchEnvironment(ManagedEnvironment::ROOT_NAME);
    }
    if (given.from != ManagedEnvironment::ROOT_NAME) {
        registry().SwitchEnvironment(registry().CreateNewEnvironment(given.from));
    }
    auto* screen = Engine::GameObject::Create("Screen")->AddComponent<FakeTransition>();
    // Registered before the left object, which is why transition precedes it in the expected
    // closings. Closing its environment does not destroy the component, so it can go on raising
    // steps.
    registry().Set(typeid(FakeTransition), *screen);
    Put<Key1>("left object");
    bool loaded = false;

    // The load action runs inside this call, but the switch waits for the screen's PreLoading
    // step.
    registry().EnvironmentTransition(given.destination, [&loaded] { loaded = true; });
    EXPECT_TRUE(loaded);
    std::vector<std::pair<TransitionState, std::string>> atStep;
    screen->RaiseLoad(atStep);

    ASSERT_EQ(atStep.size(), 9u);
    // Indexes follow the order of RaiseLoad: 2 is Closed, 3 is PreLoading, 8 is Open. The switch
    // falls between the first two of these.
    EXPECT_EQ(atStep[2], std::make_pair(TransitionState::Closed, std::string(given.from)));
    EXPECT_EQ(atStep[3], std::make_pair(TransitionState::PreLoading, std::string(given.expectedCurrent)));
    EXPECT_EQ(atStep[8], std::make_pair(TransitionState::Open, std::string(given.expectedCurrent)));
    EXPECT_EQ(Closings::Journal(), given.expectedClosings);
    EXPECT_EQ(registry().Get(typeid(Key1), given.from) != nullptr, given.fromSurvives);
    if (given.destinationExists) {
        // Read from the current environment, so it also shows that the transition entered the
        // existing Menu and not a fresh Menu_001.
        EXPECT_NE(registry().Get(typeid(Key2)), nullptr);
    }
    // The registry has to take its listener off again, or the screen's next load would drive this
    // transition a second time.
    EXPECT_TRUE(screen->listeners.empty());
}

// The root case expects an empty journal and a surviving object, because the root is left but not
// closed.
INSTANTIATE_TEST_SUITE_P(
    Destinations, EnvironmentTransitionTest,
    ::testing::Values(TransitionCase{"MissingDestinationIsCreated",
                                     "Act",
                                     "Menu",
                                     false,
                                     "Menu",
                                     {"transition", "left object"},
                                     false},
                      TransitionCase{"ExistingDestinationKeepsItsObjects",
                                     "Act",
                                     "Menu",
                                     true,
                                     "Menu",
                                     {"transition", "left object"},
                                     false},
                      TransitionCase{"RootIsLeftOpen", "Root Environment", "Act", false, "Act", {}, true}),
    [](const ::testing::TestParamInfo<TransitionCase>& info) { return std::string(info.param.name); });

} // namespace EnvironmentTests
