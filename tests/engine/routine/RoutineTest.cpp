/*
 * Pins down in which frame and phase a routine resumes, and what ends it early. Host writes each
 * step of its routines into a journal with the frame number, beside its own Update and LateUpdate,
 * so that a test can compare the exact order of events. MakeHost uses up one frame and clears the
 * journal, so in a test with one host the first step after it is frame 2. Later tests hand
 * routines straight to the scheduler with a separate owner object, and watch a counter and the
 * handle instead of the journal.
 */
#include "engine/routine/Routine.hpp"
#include "engine/runtime/Harness.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

using Engine::GameObject;
using Engine::Routine;
using ::testing::ElementsAre;

namespace {

// Notes the frame at which each step of its routines ran, next to its own Update and LateUpdate.
class Host : public Engine::Component {
public:
    std::vector<std::string> journal;

    // The frame is read at the moment of the call, so a step resumed in frame 2 is noted as
    // "next@2".
    void Note(const std::string& what) {
        journal.push_back(what + "@" + std::to_string(Engine::Time::frameCount()));
    }

    // The second wait begins in the routine phase and ends in that same frame, after LateUpdate;
    // only the first one costs a frame.
    Routine Frames() {
        Note("begin");
        co_await Engine::NextFrame{};
        Note("next");
        co_await Engine::WaitForEndOfFrame{};
        Note("end-of-frame");
    }

    Routine Seconds(float seconds) {
        co_await Engine::WaitForSeconds{seconds};
        Note("seconds");
    }

    // The loop has no exit, so the guard's destructor can run only when the suspended routine's
    // frame is destroyed. It writes to the host, which must still exist at that moment.
    Routine Forever() {
        struct Guard {
            Host* host;
            ~Guard() { host->guardReleased = true; }
        } guard{this};
        while (true) {
            co_await Engine::NextFrame{};
            Note("tick");
        }
    }

    Routine Inner() {
        Note("inner");
        co_await Engine::NextFrame{};
        Note("inner-done");
    }

    // Inner starts within the same frame, and Outer goes on in the frame Inner ends in, with no
    // frame lost between them.
    Routine Outer() {
        Note("outer");
        co_await Inner();
        Note("outer-done");
    }

    // Waiting first makes the exception come out of a scheduler step and not out of the
    // StartCoroutine call.
    Routine Failing() {
        co_await Engine::NextFrame{};
        throw std::runtime_error("the pond is empty");
    }

    Routine Catching() {
        try {
            co_await Failing();
        } catch (const std::runtime_error& error) {
            Note(std::string("caught ") + error.what());
        }
    }

    // Only the pointer is captured, so the caller's flag has to outlive the wait.
    Routine Until(const bool* flag) {
        co_await Engine::WaitUntil{[flag] { return *flag; }};
        Note("until");
    }

    bool guardReleased = false;
    // Run once by the next Update, then dropped.
    std::function<void(Host&)> onUpdate;

protected:
    // The note comes before the hook, so what the hook starts appears after "Update". Emptying
    // onUpdate before the call lets a hook set a new one for the next frame without it being
    // wiped.
    void Update() override {
        Note("Update");
        if (auto once = std::exchange(onUpdate, nullptr)) {
            once(*this);
        }
    }
    void LateUpdate() override { Note("LateUpdate"); }
};

class RoutineTest : public ::testing::Test {
protected:
    Host* MakeHost() {
        Host* host = GameObject::Create("Host")->AddComponent<Host>();
        harness.Step(); // started, so its Update notes show where routines resume
        host->journal.clear();
        return host;
    }
    Engine::Harness harness;
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenInTheRoutinePhaseAndAtTheEndOfTheFrame) {
    Host* host = MakeHost();
    host->StartCoroutine(host->Frames());
    EXPECT_THAT(host->journal, ElementsAre("begin@1"));
    harness.Step();
    EXPECT_THAT(host->journal,
                ElementsAre("begin@1", "Update@2", "next@2", "LateUpdate@2", "end-of-frame@2"));
}

TEST_F(RoutineTest, WaitsBegunInAnUpdateResumeInALaterFrameNeverInTheirOwn) {
    Host* host = MakeHost();
    host->onUpdate = [](Host& self) {
        self.StartCoroutine(self.Frames());
        self.StartCoroutine(self.Seconds(0));
    };
    // The hook runs in frame 2, ahead of that frame's routine phase, yet both waits end in frame
    // 3. Even zero seconds wait for a later frame.
    harness.Step(2);
    EXPECT_THAT(host->journal, ElementsAre("Update@2", "begin@2", "LateUpdate@2", "Update@3", "next@3",
                                           "seconds@3", "LateUpdate@3", "end-of-frame@3"));
}

// A routine handed to the scheduler with a host that is not active and enabled (so no disable will stop
// it) ends at its first wait instead of running on.
TEST_F(RoutineTest, ARoutineWhoseHostIsNotActiveEndsAtItsFirstWait) {
    Host* host = MakeHost();
    host->gameObject()->SetActive(false);
    // Goes to the scheduler directly, with the host already inactive, so no later deactivation can
    // be what ends the routine.
    Engine::RoutineHandle handle = harness.runtime().routines().Start(host->Forever(), host);
    harness.Step(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(host->guardReleased);
    // Frame 2 is where the first tick would have been noted.
    EXPECT_EQ(std::count(host->journal.begin(), host->journal.end(), "tick@2"), 0);
}

TEST_F(RoutineTest, SecondsAreCountedInWholeFixedSteps) {
    Host* host = MakeHost();
    host->StartCoroutine(host->Seconds(0.05f)); // three steps of 1/60 s
    // The wait starts in frame 1 and takes frames 2, 3 and 4, so two steps are one too few.
    harness.Step(2);
    EXPECT_EQ(std::count(host->journal.begin(), host->journal.end(), "seconds@3"), 0);
    harness.Step();
    EXPECT_THAT(host->journal, ::testing::Contains("seconds@4"));
}

TEST_F(RoutineTest, ScaledTimeStopsWaitsWhenTimeIsFrozen) {
    Host* host = MakeHost();
    host->StartCoroutine(host->Seconds(0.01f));
    // The wait is shorter than one step of 1/60 s, about 0.0167 s. One running step would end it,
    // so ten without a note show that frozen frames add nothing.
    Engine::Time::SetTimeScale(0);
    harness.Step(10);
    EXPECT_THAT(host->journal, ::testing::Not(::testing::Contains(::testing::HasSubstr("seconds"))));
    Engine::Time::SetTimeScale(1);
    harness.Step();
    EXPECT_THAT(host->journal, ::testing::Contains(::testing::HasSubstr("seconds")));
}

TEST_F(RoutineTest, RoutinesStopWithTheirHost) {
    struct Case {
        const char* what;
        void (*end)(Host&);
    };
    const Case cases[] = {
        {"disabled", [](Host& host) { host.SetEnabled(false); }},
        {"deactivated", [](Host& host) { host.gameObject()->SetActive(false); }},
        {"destroyed", [](Host& host) { Engine::Destroy(host.gameObject()); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Host* host = MakeHost();
        // One of the cases destroys the host, so its members are read only while ref still holds;
        // the handle can be asked in every case.
        Engine::Ref<Host> ref(host);
        Engine::RoutineHandle handle = host->StartCoroutine(host->Forever());
        harness.Step();
        EXPECT_TRUE(handle.IsRunning());
        bool released = false;
        test.end(*host);
        // Read before the next step, because the routine has to be destroyed by the stop itself
        // and not by a later pass of the scheduler.
        if (ref) {
            released = host->guardReleased;
        }
        harness.Step(2);
        EXPECT_FALSE(handle.IsRunning());
        if (ref) {
            EXPECT_TRUE(released) << "the routine's frame is destroyed when its host stops";
            // Ticks from before the stop stay in the journal, so only the current frame is
            // searched. Its number is computed because the cases share one harness and the count
            // runs on.
            EXPECT_EQ(std::count(host->journal.begin(), host->journal.end(),
                                 "tick@" + std::to_string(Engine::Time::frameCount())),
                      0);
        }
    }
}

TEST_F(RoutineTest, NestedRoutinesRunInPlaceAndPassTheirFailuresUp) {
    Host* host = MakeHost();
    host->StartCoroutine(host->Outer());
    harness.Step();
    EXPECT_THAT(host->journal, ElementsAre("outer@1", "inner@1", "Update@2", "inner-done@2", "outer-done@2",
                                           "LateUpdate@2"));
    host->journal.clear();
    // Started in frame 2, it fails in frame 3, and the exception reaches the catch through the
    // co_await.
    host->StartCoroutine(host->Catching());
    harness.Step();
    EXPECT_THAT(host->journal, ::testing::Contains("caught the pond is empty" + std::string("@3")));
}

TEST_F(RoutineTest, AnUncaughtFailureIsLoggedAndEndsOnlyThatRoutine) {
    Host* host = MakeHost();
    Engine::RoutineHandle failing = host->StartCoroutine(host->Failing());
    // Both routines are due in the same phase, so a failure that was not contained would keep this
    // one from going on.
    Engine::RoutineHandle other = host->StartCoroutine(host->Forever());
    harness.Step();
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(other.IsRunning());
    EXPECT_TRUE(harness.logs().Contains(Engine::LogLevel::Error, "the pond is empty"));
}

TEST_F(RoutineTest, WaitUntilChecksAtOnceThenEachFrame) {
    Host* host = MakeHost();
    bool ready = true;
    host->StartCoroutine(host->Until(&ready));
    // No step has run yet: a condition that already holds does not cost a frame.
    EXPECT_THAT(host->journal, ElementsAre("until@1"));
    ready = false;
    host->journal.clear();
    host->StartCoroutine(host->Until(&ready));
    // Three steps lead from frame 1 to frame 4 with the flag down, so the step after it is raised
    // is frame 5.
    harness.Step(3);
    ready = true;
    harness.Step();
    EXPECT_THAT(host->journal, ::testing::Contains("until@5"));
}

struct Ticks {
    int count = 0;
};

// A condition that owns what it reads, awaited again and again: named, as Routine.hpp asks.
Routine WaitRounds(std::shared_ptr<Ticks> ticks, int* rounds) {
    // Each check adds one, so the rounds end at counts 3, 6, 9, 12 and 15. The first check of a
    // round happens at once and the other two in later frames, which makes two frames a round and
    // ten for all five.
    for (int round = 0; round < 5; ++round) {
        Engine::WaitUntil third{[ticks] { return ++ticks->count % 3 == 0; }};
        co_await third;
        ++*rounds;
    }
}

TEST_F(RoutineTest, ConditionsThatOwnTheirStateSurviveWaitsInALoop) {
    Host* host = MakeHost();
    auto ticks = std::make_shared<Ticks>();
    int rounds = 0;
    host->StartCoroutine(WaitRounds(ticks, &rounds));
    harness.Step(20);
    EXPECT_EQ(rounds, 5);
    // Only the test's own pointer is left, so the routine's parameter and its conditions are gone
    // too.
    EXPECT_EQ(ticks.use_count(), 1) << "every copy of the condition was released";
}

// Routines that work on an object other than their host, as the routine holder's do. Each would write
// into its owner after the wait.
Routine TouchOwnerAfterAFrame(GameObject& owner, int& resumed) {
    // The routine keeps bare references and does not check them itself. It relies on the scheduler
    // to drop it once the owner is destroyed.
    co_await Engine::NextFrame{};
    ++resumed;
    owner.SetName("touched");
}
Routine TouchOwnerAfterSeconds(GameObject& owner, int& resumed) {
    co_await Engine::WaitForSeconds{0.1f};
    ++resumed;
    owner.SetName("touched");
}
Routine TouchOwnerAtTheEndOfTheFrame(GameObject& owner, int& resumed) {
    co_await Engine::WaitForEndOfFrame{};
    ++resumed;
    owner.SetName("touched");
}
Routine TouchOwnerWhenAsked(GameObject& owner, int& resumed) {
    // The condition is a second way to touch a dead owner, so checks are counted as well as the
    // resumption.
    co_await Engine::WaitUntil{[&owner, &resumed] {
        ++resumed; // a check of the condition reads the owner too
        return owner.name() == "asked";
    }};
    ++resumed;
}

TEST_F(RoutineTest, ARoutineWhoseOwnerIsDestroyedNeverResumes) {
    struct Case {
        const char* what;
        Routine (*routine)(GameObject&, int&);
    };
    const Case cases[] = {
        {"a frame", TouchOwnerAfterAFrame},
        {"seconds", TouchOwnerAfterSeconds},
        {"the end of the frame the owner is destroyed in", TouchOwnerAtTheEndOfTheFrame},
        {"a condition", TouchOwnerWhenAsked},
    };
    Host* host = MakeHost();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        GameObject* owner = GameObject::Create("Owner");
        int resumed = 0;
        // Host and owner are passed separately. The host lives through all the cases, so only the
        // loss of the owner can end the routine.
        const Engine::RoutineHandle handle =
            harness.runtime().routines().Start(test.routine(*owner, resumed), host, owner);
        // Starting the condition case already checks it once, while the owner is alive; that count
        // must not be mistaken for a resumption.
        resumed = 0;
        // Destroyed during a frame's updates, before its routine phase and its end.
        host->onUpdate = [owner](Host&) { Engine::Destroy(owner); };
        // Well past the longest wait among the cases, 0.1 s, so a routine still scheduled would
        // have shown itself.
        harness.StepSeconds(0.5f);
        EXPECT_EQ(resumed, 0);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTest, ARoutineWithALiveOwnerRunsOnWhenItsStarterIsGone) {
    Host* host = MakeHost();
    GameObject* owner = GameObject::Create("Owner");
    int resumed = 0;
    // With no host given, the routine's life hangs on the owner alone, and destroying the other
    // object does not reach it.
    harness.runtime().routines().Start(TouchOwnerAfterSeconds(*owner, resumed), nullptr, owner);
    Engine::Destroy(host->gameObject());
    harness.StepSeconds(0.5f);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(owner->name(), "touched");
}

TEST_F(RoutineTest, StopEndsARoutineAndAWaiterOnItGoesOn) {
    Host* host = MakeHost();
    Engine::RoutineHandle forever = host->StartCoroutine(host->Forever());
    struct Waiter {
        // The handle is held by value, while done points into the test and must outlive the
        // routine.
        static Routine Wait(Engine::RoutineHandle awaited, bool* done) {
            co_await Engine::WaitForRoutine{awaited};
            *done = true;
        }
    };
    bool done = false;
    host->StartCoroutine(Waiter::Wait(forever, &done));
    harness.Step(2);
    EXPECT_FALSE(done);
    host->StopCoroutine(forever);
    // Stopping takes effect at once, without a step; the waiter needs the next step to notice it,
    // and a stopped routine counts as ended just as a finished one would.
    EXPECT_FALSE(forever.IsRunning());
    harness.Step();
    EXPECT_TRUE(done);
}

} // namespace
