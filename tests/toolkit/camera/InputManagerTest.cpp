/*
 * Checks how a registry pairs publishers with receivers by channel, whichever side registers
 * first. The fixture writes the identifier table, starts a runtime harness on that content and
 * takes the registry from its singleton. The tests create fakes on fresh game objects, register
 * them in a chosen order, then look at the publisher's call count, the registry's pending state or
 * its name map. The fakes carry an id such as "joystick", while the map and the announcements use
 * the table's name, "Joystick".
 */
#include "toolkit/camera/InputManager.hpp"

#include "InputFakes.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Lifecycle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Brambleton::Tools::InputManager;
using CameraTestSupport::AxisProbe;
using CameraTestSupport::Channel;
using CameraTestSupport::FakeGiver;

namespace {

class InputManagerTest : public ::testing::Test {
protected:
    // Runs after the members below are initialised, so the harness is already up when the table
    // file appears; whatever reads the table has to do so later than that.
    InputManagerTest() { CameraTestSupport::WriteChannels(content); }

    // Creates the publisher without registering it, so that a test decides which side comes first.
    static FakeGiver* Giver(const std::string& channel) {
        auto* giver = Engine::GameObject::Create("Giver " + channel)->AddComponent<FakeGiver>();
        giver->name = Channel(channel);
        return giver;
    }
    static AxisProbe* Receiver(const std::string& channel) {
        auto* receiver = Engine::GameObject::Create("Receiver " + channel)->AddComponent<AxisProbe>();
        receiver->target = Channel(channel);
        return receiver;
    }

    // Declaration order matters: the harness needs the content root, and the registry is fetched
    // once the harness exists. Destruction runs in reverse, so the folder outlives the runtime.
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    InputManager& registry = *InputManager::Instance();
};

TEST_F(InputManagerTest, AReceiverAskingOftenForAMissingPublisherIsRegisteredOnceWhenItArrives) {
    AxisProbe* receiver = Receiver("joystick");
    AxisProbe* other = Receiver("parallax");
    // FakeGiver counts calls even for a receiver it already holds, so 50 queued copies would show
    // up as 50 registrations although its list would still have one entry.
    for (int ask = 0; ask < 50; ++ask) {
        registry.Register(*receiver);
    }
    registry.Register(*other);
    EXPECT_TRUE(registry.IsPending(*receiver));

    std::vector<std::string> announced;
    registry.onNewRegister.AddListener([&announced](std::string name) { announced.push_back(name); });
    FakeGiver* joystick = Giver("joystick");
    registry.Register(*joystick);

    EXPECT_EQ(announced, std::vector<std::string>{"Joystick"});
    EXPECT_EQ(joystick->registrations, 1);
    ASSERT_EQ(joystick->Receivers().size(), 1u);
    EXPECT_TRUE(joystick->Receivers()[0].Is(*receiver));
    EXPECT_FALSE(registry.IsPending(*receiver));
    EXPECT_TRUE(registry.IsPending(*other)) << "a receiver of another name still waits";

    // Once the publisher is there, asking goes straight to it.
    registry.Register(*receiver);
    // The count goes from 1 to 2 because the ask is passed on, not queued; FakeGiver itself drops
    // the duplicate from its list.
    EXPECT_EQ(joystick->registrations, 2);
}

TEST_F(InputManagerTest, UnregisteringOrDestroyingAWaitingReceiverCancelsItsPendingRegistration) {
    AxisProbe* unregistered = Receiver("joystick");
    AxisProbe* destroyed = Receiver("joystick");
    registry.Register(*unregistered);
    registry.Register(*destroyed);
    registry.Unregister(*unregistered);
    EXPECT_FALSE(registry.IsPending(*unregistered));
    // Takes effect at once, so the receiver is gone before the publisher arrives, without a frame
    // step or a call to Unregister.
    Engine::DestroyImmediate(destroyed->gameObject());

    FakeGiver* joystick = Giver("joystick");
    registry.Register(*joystick);
    EXPECT_EQ(joystick->registrations, 0);
}

TEST_F(InputManagerTest, TheFirstLivePublisherKeepsItsNameAndADestroyedOneIsReplaced) {
    FakeGiver* first = Giver("joystick");
    FakeGiver* second = Giver("joystick");
    int announcements = 0;
    registry.onNewRegister.AddListener([&announcements](const std::string&) { ++announcements; });

    registry.Register(*first);
    registry.Register(*second);
    // The second registration for a held name neither replaces the first publisher nor announces
    // anything.
    EXPECT_EQ(announcements, 1);
    AxisProbe* receiver = Receiver("joystick");
    registry.Register(*receiver);
    EXPECT_EQ(first->registrations, 1);
    EXPECT_EQ(second->registrations, 0);

    // A destroyed publisher's entry goes at the next use of its name; the receiver then has to ask again.
    Engine::DestroyImmediate(first->gameObject());
    registry.Register(*receiver);
    EXPECT_EQ(registry.givers.count("Joystick"), 0u);
    // The ask that clears the stale entry is not queued, so the arrival of the second publisher
    // alone would not connect this receiver.
    EXPECT_FALSE(registry.IsPending(*receiver));
    registry.Register(*second);
    EXPECT_EQ(announcements, 2);
    registry.Register(*receiver);
    EXPECT_EQ(second->registrations, 1);

    // The registry passes this on to the publisher of the receiver's channel, whose list then
    // becomes empty.
    registry.Unregister(*receiver);
    EXPECT_TRUE(second->Receivers().empty());
}

TEST_F(InputManagerTest, UnregisteringAPublisherRemovesItsNameWhicheverPublisherHoldsIt) {
    FakeGiver* holder = Giver("joystick");
    FakeGiver* latecomer = Giver("joystick");
    registry.Register(*holder);
    // The latecomer was never registered; having the same channel is enough to drop the entry.
    registry.Unregister(*latecomer);
    EXPECT_EQ(registry.givers.count("Joystick"), 0u);
}

} // namespace
