/*
 * Tests the registry that enables and disables components as the game moves between named states.
 * A JSON database lists the states and says which component types belong to which; components look
 * up their own kind when they start and join a member list for each of their states. ChangeState
 * then tells the old state's members to disable and the new state's members to enable. The fixture
 * starts the engine with or without that database, and journals on the test components record the
 * calls in order.
 */
#include "toolkit/core/state/GameStates.hpp"

#include "support/TempContent.hpp"

#include "engine/data/Reflect.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

using Brambleton::Tools::GameStates;
using Brambleton::Tools::GameStatesDatabase;
using Brambleton::Tools::StateAble;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

namespace {

// Notes what the registry tells it before doing it.
class Noted : public StateAble {
public:
    // Holds the calls in arrival order, each with the state named in it, so one comparison checks
    // both the order and the arguments.
    std::vector<std::string> journal;

    void OnStateDisable(const std::string& newState) override {
        journal.push_back("disable for " + newState);
        StateAble::OnStateDisable(newState);
    }
    void OnStateEnable(const std::string& oldState) override {
        journal.push_back("enable after " + oldState);
        StateAble::OnStateEnable(oldState);
    }
};
class Lamp : public Noted {};     // listed for menu and play
class Bell : public Noted {};     // listed for pause
class Unlisted : public Noted {}; // not in the database

const auto lampRegistration = Engine::Reflect<Lamp>("GameStatesTestLamp").Base<StateAble>();
const auto bellRegistration = Engine::Reflect<Bell>("GameStatesTestBell").Base<StateAble>();
const auto unlistedRegistration = Engine::Reflect<Unlisted>("GameStatesTestUnlisted").Base<StateAble>();

// The type names must match the registrations above, and the ids in typeData must match those in
// states. The order of enumCorresp matters too: a state's number is its position there, so "pause"
// is 2.
constexpr const char* kDatabase = R"({"type": "GameStatesDatabase",
    "states": {"_data": [{"name": "Menu", "id": "menu"}, {"name": "Play", "id": "play"}, {"name": "Pause", "id": "pause"}]},
    "enumCorresp": ["menu", "play", "pause"],
    "typeData": [{"type": "GameStatesTestLamp", "ids": ["menu", "play"]},
                 {"type": "GameStatesTestBell", "ids": ["pause"]}],
    "defaultState": "menu"})";

class GameStatesTest : public ::testing::Test {
protected:
    // Call it first in each test: the database has to be in place before the engine starts, and
    // Place needs the harness.
    void Start(bool withDatabase) {
        if (withDatabase) {
            content.Write("Resources/GameStatesDatabase/States.json", kDatabase);
        }
        harness = std::make_unique<Engine::Harness>(Engine::RuntimeOptions{.content = content.root()});
    }

    // The step lets the component start and register itself. Whatever it was told on the way is
    // then cleared, so a test sees only the calls it causes afterwards.
    template <typename T>
    T* Place() {
        T* component = Engine::GameObject::Create("Member")->AddComponent<T>();
        harness->Step();
        component->journal.clear();
        return component;
    }

    // Throws std::out_of_range for a state without a list, so a wrong id fails the test instead of
    // counting as zero.
    static std::size_t MembersOf(const std::string& state) {
        return GameStates::Instance()->objects.at(state).size();
    }

    TestSupport::TempContent content;
    std::unique_ptr<Engine::Harness> harness;
};

TEST_F(GameStatesTest, StartsInTheDefaultStateWithAListPerState) {
    Start(true);
    GameStates* states = GameStates::Instance();

    ASSERT_NE(states->gameStateData(), nullptr);
    EXPECT_EQ(states->currentState, "menu");
    EXPECT_EQ(states->objects.size(), 3u);
    EXPECT_TRUE(states->objects.contains("pause"));
}

TEST_F(GameStatesTest, MembersStartInTheStateOfTheirKind) {
    Start(true);
    Lamp* lamp = Place<Lamp>();
    Bell* bell = Place<Bell>();
    Unlisted* unlisted = Place<Unlisted>();

    EXPECT_TRUE(lamp->enabled());
    EXPECT_FALSE(bell->enabled()); // registered while its state is not the current one
    EXPECT_TRUE(unlisted->enabled());
    // Lamp is counted under both menu and play, Bell under pause, and Unlisted nowhere, which is
    // why each list holds exactly one.
    EXPECT_EQ(MembersOf("menu"), 1u);
    EXPECT_EQ(MembersOf("play"), 1u);
    EXPECT_EQ(MembersOf("pause"), 1u);
}

TEST_F(GameStatesTest, ChangeDisablesTheOldStatesMembersThenEnablesTheNewOnes) {
    Start(true);
    Lamp* lamp = Place<Lamp>();
    Bell* bell = Place<Bell>();
    GameStates* states = GameStates::Instance();

    states->ChangeState("play");
    // Lamp belongs to both states, so it is disabled and then enabled again within one change. The
    // order matters: enabling first would leave it switched off.
    EXPECT_THAT(lamp->journal, ElementsAre("disable for play", "enable after menu"));
    EXPECT_TRUE(lamp->enabled());
    EXPECT_THAT(bell->journal, IsEmpty());

    lamp->journal.clear();
    states->ChangeState("pause");
    // Pause is not one of Lamp's states, so this time only the disable half reaches it, and Bell
    // gets the enable half.
    EXPECT_THAT(lamp->journal, ElementsAre("disable for pause"));
    EXPECT_FALSE(lamp->enabled());
    EXPECT_THAT(bell->journal, ElementsAre("enable after play"));
    EXPECT_TRUE(bell->enabled());
}

TEST_F(GameStatesTest, ChangeToTheCurrentStateDoesNothing) {
    Start(true);
    Lamp* lamp = Place<Lamp>();

    GameStates::Instance()->ChangeState("menu");

    // Lamp is a menu member, so a change carried out in full would have told it to disable and
    // enable again.
    EXPECT_THAT(lamp->journal, IsEmpty());
}

TEST_F(GameStatesTest, DestroyedMemberIsDroppedAtTheNextChangeUntold) {
    Start(true);
    Unlisted* lost = Place<Unlisted>();
    Lamp* lamp = Place<Lamp>();
    const std::vector<std::string> menu{"menu"};
    // Passing the states explicitly puts it in the menu list beside the lamp, so its entry is
    // still there after the object is destroyed.
    GameStates::Instance()->Register(lost, &menu); // its kind is unlisted, so it will not unregister itself
    ASSERT_EQ(MembersOf("menu"), 2u);
    Engine::Destroy(lost->gameObject());
    harness->Step();

    GameStates::Instance()->ChangeState("play");

    // The count falls from 2 to 1 during the change out of menu, and the lamp behind the dead
    // entry is still told.
    EXPECT_EQ(MembersOf("menu"), 1u);
    EXPECT_THAT(lamp->journal, ElementsAre("disable for play", "enable after menu"));
}

TEST_F(GameStatesTest, MemberLeavesItsStatesWhenDestroyed) {
    Start(true);
    Lamp* lamp = Place<Lamp>();
    Engine::Destroy(lamp->gameObject());
    harness->Step();

    // No ChangeState has run here, so the lists can only have been emptied by the lamp
    // unregistering itself on destruction.
    EXPECT_EQ(MembersOf("menu"), 0u);
    EXPECT_EQ(MembersOf("play"), 0u);
}

TEST_F(GameStatesTest, WithoutADatabaseMembersRegisterNowhereAndStayEnabled) {
    Start(false);
    Bell* bell = Place<Bell>();

    EXPECT_EQ(GameStates::Instance()->gameStateData(), nullptr);
    EXPECT_TRUE(bell->enabled());
    // A component that looked and found no states has an empty list, not a null one.
    ASSERT_NE(bell->GetStates(), nullptr);
    EXPECT_THAT(*bell->GetStates(), IsEmpty());
    EXPECT_TRUE(GameStates::Instance()->objects.empty());
}

TEST_F(GameStatesTest, DatabaseAnswersPositionsAndStatesOfAKind) {
    Start(true);
    GameStatesDatabase* database = GameStates::Instance()->gameStateData();

    EXPECT_EQ(database->EnumCorresp("menu"), 0);
    EXPECT_EQ(database->EnumCorresp("pause"), 2);
    // An id that is not listed gives -1, which cannot be mistaken for a position, as 0 is the
    // first state.
    EXPECT_EQ(database->EnumCorresp("credits"), -1);
    ASSERT_NE(database->GetStatesOf(typeid(Lamp)), nullptr);
    EXPECT_THAT(*database->GetStatesOf(typeid(Lamp)), ElementsAre("menu", "play"));
    // Here the answer for an unlisted type is null, so callers must check before dereferencing.
    EXPECT_EQ(database->GetStatesOf(typeid(Unlisted)), nullptr);
    EXPECT_THAT(database->GetNames(), ElementsAre("Menu", "Play", "Pause"));
}

} // namespace
