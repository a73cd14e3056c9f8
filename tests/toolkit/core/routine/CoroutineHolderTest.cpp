/*
 * Checks the list of per-frame steps that CoroutineHolder runs. Test code holds a step, the
 * harness advances frames, and the step's return value, an exception or a release decides whether
 * it is called again. The call counters in Step show how often the loop reached it, even when the
 * list changes in the middle of a pass. Further tests cover what happens across a scene load, a
 * closed environment and a change of engine.
 */
#include "toolkit/core/routine/CoroutineHolder.hpp"

#include "support/TempContent.hpp"

#include "toolkit/core/routine/GameActionWaits.hpp"

#include "engine/runtime/Harness.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

using Brambleton::Tools::CoroutineHolder;
using Brambleton::Tools::GameActionWaits;
using Brambleton::Tools::ManagedEnvironment;
using Brambleton::Tools::Poolable;

namespace {

// A per-frame step that counts its calls and can act on the step list while it runs.
struct Step {
    int calls = 0;
    // Returned to the holder: true keeps the step for the next frame, false drops it after this
    // call.
    bool result = true;
    bool releaseSelf = false;
    Step* release = nullptr;
    Step* hold = nullptr;
    bool fail = false;

    bool Run() {
        // Counted before anything else, so a call that releases itself or throws is counted too.
        ++calls;
        if (releaseSelf) {
            CoroutineHolder::ReleasePoolable(Of());
        }
        if (release != nullptr) {
            CoroutineHolder::ReleasePoolable(release->Of());
        }
        if (hold != nullptr) {
            CoroutineHolder::HoldPoolable(hold->Of());
        }
        if (fail) {
            throw std::runtime_error("the pond is empty");
        }
        return result;
    }
    bool Other() { return true; }

    // Equality goes by operation and object, so a handle made afresh here matches the one already
    // held and can release it.
    Poolable Of() { return Poolable::Of<&Step::Run>(this); }
};

bool FreeStep() {
    return true;
}

class CoroutineHolderTest : public ::testing::Test {
protected:
    TestSupport::TempContent content;
    Engine::Harness harness{Engine::RuntimeOptions{.content = content.root()}};
};

TEST(PoolableTest, EqualWhenTheSameOperationRunsOnTheSameObject) {
    Step a;
    Step b;
    const auto always = [] { return true; };

    EXPECT_EQ(Poolable::Of<&Step::Run>(&a), Poolable::Of<&Step::Run>(&a));
    EXPECT_NE(Poolable::Of<&Step::Run>(&a), Poolable::Of<&Step::Run>(&b));
    EXPECT_NE(Poolable::Of<&Step::Run>(&a), Poolable::Of<&Step::Other>(&a));
    EXPECT_EQ(Poolable::Of<&FreeStep>(), Poolable::Of<&FreeStep>());
    // Wrapped callables are told apart by the object alone: two different lambdas on the same
    // object are equal.
    EXPECT_EQ(Poolable::Wrap(&a, always), Poolable::Wrap(&a, [] { return false; }));
    EXPECT_NE(Poolable::Wrap(&a, always), Poolable::Wrap(&b, always));
    EXPECT_NE(Poolable::Wrap(&a, always), Poolable::Of<&Step::Run>(&a));
    EXPECT_FALSE(Poolable());
    EXPECT_TRUE(Poolable::Wrap(&a, always)());
}

TEST_F(CoroutineHolderTest, SameStepTwiceKeepsOneEntryAndOneReleaseRemovesIt) {
    Step step;
    CoroutineHolder::HoldPoolable(step.Of());
    CoroutineHolder::HoldPoolable(step.Of());
    CoroutineHolder::HoldPoolable(Poolable());

    harness.Step(3);
    EXPECT_EQ(step.calls, 3);

    EXPECT_TRUE(CoroutineHolder::ReleasePoolable(step.Of()));
    harness.Step();
    EXPECT_EQ(step.calls, 3);
    EXPECT_FALSE(CoroutineHolder::ReleasePoolable(step.Of()));
}

TEST_F(CoroutineHolderTest, StepReturningFalseRunsExactlyOnce) {
    Step once;
    once.result = false;
    CoroutineHolder::HoldPoolable(once.Of());

    harness.Step(4);

    EXPECT_EQ(once.calls, 1);
    EXPECT_FALSE(CoroutineHolder::ReleasePoolable(once.Of()));
}

struct ListChangeCase {
    const char* name;
    bool firstReleasesItself;
    bool firstResult;
    bool secondReleasesFirst;
};

class CoroutineHolderListChangeTest : public CoroutineHolderTest,
                                      public ::testing::WithParamInterface<ListChangeCase> {};

// In each case the first step is gone after one call, which moves the later ones up. A walk by
// plain index would then miss a neighbour, and second or third would end with 1 call instead of 2.
TEST_P(CoroutineHolderListChangeTest, ChangingTheListWhileWalkingItSkipsNoStep) {
    const ListChangeCase& given = GetParam();
    Step first;
    Step second;
    Step third;
    first.releaseSelf = given.firstReleasesItself;
    first.result = given.firstResult;
    second.release = given.secondReleasesFirst ? &first : nullptr;
    for (Step* step : {&first, &second, &third}) {
        CoroutineHolder::HoldPoolable(step->Of());
    }

    harness.Step(2);

    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 2);
    EXPECT_EQ(third.calls, 2);
}

// ReleasesItselfAndStops removes the step by both routes at once; the second removal must not take
// the neighbour that moved into its place.
INSTANTIATE_TEST_SUITE_P(
    Walk, CoroutineHolderListChangeTest,
    ::testing::Values(ListChangeCase{"ReleasesItselfAndGoesOn", true, true, false},
                      ListChangeCase{"ReleasesItselfAndStops", true, false, false},
                      ListChangeCase{"LaterStepReleasesAnEarlierOne", false, true, true}),
    [](const ::testing::TestParamInfo<ListChangeCase>& info) { return std::string(info.param.name); });

TEST_F(CoroutineHolderTest, StepRegisteredDuringAPassRunsInThatPass) {
    Step late;
    Step first;
    first.hold = &late;
    CoroutineHolder::HoldPoolable(first.Of());

    harness.Step();

    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(late.calls, 1);
}

TEST_F(CoroutineHolderTest, FailingStepIsLoggedAndDroppedWhileTheOthersGoOn) {
    Step failing;
    failing.fail = true;
    Step next;
    CoroutineHolder::HoldPoolable(failing.Of());
    CoroutineHolder::HoldPoolable(next.Of());

    harness.Step(2);

    EXPECT_EQ(failing.calls, 1);
    EXPECT_EQ(next.calls, 2);
    // The exception's text reaches the log behind a fixed prefix, and the step is dropped as if it
    // had returned false.
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "Coroutine Catcher :\nthe pond is empty"));
}

TEST_F(CoroutineHolderTest, HeldRoutineSurvivesASceneLoad) {
    content.Write("Scenes/Other.json", R"({"objects": [{"name": "Tree"}]})");
    bool done = false;
    // The timer needs 0.1 s and the load comes before the test steps that time, so the callback
    // can fire only if the routine was carried across the load.
    CoroutineHolder::HoldCoroutine(GameActionWaits::Timer(0.1f, [&done] { done = true; }), nullptr);

    ASSERT_TRUE(harness.LoadScene("Scenes/Other.json").ok());
    harness.StepSeconds(0.2f);

    EXPECT_TRUE(done);
}

TEST_F(CoroutineHolderTest, LoopStartsAgainWhenItsHolderWasClosedWithItsEnvironment) {
    ManagedEnvironment& registry = ManagedEnvironment::Instance();
    // Act must be current before the first hold, since the holder is created on demand in the
    // current environment and goes down with it.
    registry.SwitchEnvironment(registry.CreateNewEnvironment("Act"));
    Step early;
    early.result = false;
    CoroutineHolder::HoldPoolable(early.Of());
    registry.CloseEnvironment("Act", ManagedEnvironment::ROOT_NAME);
    // The step held before the closing still gets its one call, and returning false leaves the
    // list empty before later is held.
    harness.Step();
    ASSERT_EQ(early.calls, 1);

    Step later;
    CoroutineHolder::HoldPoolable(later.Of());
    harness.Step(2);

    EXPECT_EQ(later.calls, 2);
}

TEST(CoroutineHolderResetTest, EachEngineStartsWithNoSteps) {
    TestSupport::TempContent content;
    Step left;
    {
        Engine::Harness first(Engine::RuntimeOptions{.content = content.root()});
        CoroutineHolder::HoldPoolable(left.Of());
        first.Step();
    }
    Engine::Harness second(Engine::RuntimeOptions{.content = content.root()});
    Step fresh;
    CoroutineHolder::HoldPoolable(fresh.Of());
    second.Step(2);

    // left was still held when the first engine went down; carried over, it would have reached 3
    // calls.
    EXPECT_EQ(left.calls, 1);
    EXPECT_EQ(fresh.calls, 2);
}

} // namespace
