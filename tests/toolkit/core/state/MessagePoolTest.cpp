/*
 * Exercises a message pool in which subscribers register a watcher on a named channel and receive
 * each value sent there as a std::any. Listeners write what they hear into one shared journal, so
 * a single comparison shows who was called and in what order. The pool is reached through its
 * singleton, which needs the fixture's harness to be running.
 */
#include "toolkit/core/state/MessagePool.hpp"

#include "support/TempContent.hpp"

#include "engine/runtime/Harness.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>

using Brambleton::Tools::MessagePool;
using ::testing::ElementsAre;

namespace {

// Notes "label:value" for each message it receives.
struct Listener {
    std::string label;
    std::vector<std::string>* journal;

    // The payload must be exactly an int; any other type makes any_cast throw std::bad_any_cast.
    void Receive(const std::any& args) {
        journal->push_back(label + ":" + std::to_string(std::any_cast<int>(args)));
    }
    // Bound to this listener's address, so calling it again gives a watcher equal to the first,
    // which is what lets UnRegister find the subscription. The return type is qualified because
    // the method's own name hides the type.
    MessagePool::Watcher Watcher() { return MessagePool::Watcher::Of<&Listener::Receive>(this); }
};

class MessagePoolTest : public ::testing::Test {
protected:
    MessagePool& pool() { return *MessagePool::Instance(); }

    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
    std::vector<std::string> journal;
};

TEST_F(MessagePoolTest, SubscribersHearTheirChannelInSubscriptionOrder) {
    Listener first{"first", &journal};
    Listener second{"second", &journal};
    Listener elsewhere{"elsewhere", &journal};
    pool().Register("score", first.Watcher());
    pool().Register("score", second.Watcher());
    pool().Register("lives", elsewhere.Watcher());

    pool().SendMessage("score", std::any(3));

    EXPECT_THAT(journal, ElementsAre("first:3", "second:3"));
}

TEST_F(MessagePoolTest, MessageWithoutSubscribersIsOnlyRecorded) {
    pool().SendMessage("silence", std::any(5));

    // The last value is kept even though nobody was listening, while a channel that was never sent
    // to gives null.
    ASSERT_NE(pool().LastMessage("silence"), nullptr);
    EXPECT_EQ(std::any_cast<int>(*pool().LastMessage("silence")), 5);
    EXPECT_EQ(pool().LastMessage("other"), nullptr);
}

TEST_F(MessagePoolTest, UnRegisterRemovesTheLastEqualSubscription) {
    Listener twice{"twice", &journal};
    Listener other{"other", &journal};
    pool().Register("score", twice.Watcher());
    pool().Register("score", other.Watcher());
    pool().Register("score", twice.Watcher());

    EXPECT_TRUE(pool().UnRegister("score", twice.Watcher()));
    pool().SendMessage("score", std::any(1));

    // The order shows which entry went: had the first "twice" been removed, "other" would have
    // come before it.
    EXPECT_THAT(journal, ElementsAre("twice:1", "other:1"));
    EXPECT_FALSE(pool().UnRegister("never", twice.Watcher()));
    // A known channel gives true even for a listener that never subscribed to it; only the unknown
    // channel above gives false.
    EXPECT_TRUE(pool().UnRegister("score", Listener{"stranger", &journal}.Watcher()));
}

TEST_F(MessagePoolTest, SubscriberMayLeaveWhileTheMessageGoesOut) {
    Listener after{"after", &journal};
    int heard = 0;
    const auto leaving = MessagePool::Watcher::Wrap(&heard, [this, &heard](const std::any&) {
        ++heard;
        // Equality rests on the address of heard and not on the function, so this empty lambda is
        // enough to name the subscription being dropped.
        pool().UnRegister("score", MessagePool::Watcher::Wrap(&heard, [](const std::any&) {}));
    });
    pool().Register("score", leaving);
    pool().Register("score", after.Watcher());

    // The first send reaches both, and the watcher leaves during its own call without making
    // "after" miss the message. The second send reaches "after" alone, so heard stays at 1.
    pool().SendMessage("score", std::any(1));
    pool().SendMessage("score", std::any(2));

    EXPECT_EQ(heard, 1);
    EXPECT_THAT(journal, ElementsAre("after:1", "after:2"));
}

} // namespace
