/*
 * Checks when the ready-made wait routines call back, measured in frames or in game time. A
 * routine is started with no host object, the harness steps the engine, and the callback records
 * the frame, the time or the data it received.
 */
#include "toolkit/core/routine/GameActionWaits.hpp"

#include "engine/runtime/Harness.hpp"
#include "engine/runtime/Time.hpp"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>

using Brambleton::Tools::GameActionWaits;

namespace {

class GameActionWaitsTest : public ::testing::Test {
protected:
    // Starts the routine host-less and returns the frame it started in.
    std::uint64_t Start(Engine::Routine routine) {
        Engine::RoutineScheduler::Current().Start(std::move(routine), nullptr);
        return Engine::Time::frameCount();
    }
    // Notes the frame of the callback.
    std::function<void()> Note() {
        return [this] { calledAt = Engine::Time::frameCount(); };
    }

    Engine::Harness harness;
    std::optional<std::uint64_t> calledAt;
};

TEST_F(GameActionWaitsTest, ZeroTimerCallsBackOnTheNextFrame) {
    harness.Step();
    const std::uint64_t started = Start(GameActionWaits::Timer(0.f, Note()));
    // Even a zero wait gives up the frame once, so the callback does not run inside Start.
    EXPECT_FALSE(calledAt.has_value());

    harness.Step();

    EXPECT_EQ(calledAt, started + 1);
}

TEST_F(GameActionWaitsTest, TimerWaitsAtLeastItsTimeOfGameTime) {
    const double started = Engine::Time::timeAsDouble();
    // Stays negative until the callback has run.
    double calledAtTime = -1;
    Engine::RoutineScheduler::Current().Start(
        GameActionWaits::Timer(0.5f, [&calledAtTime] { calledAtTime = Engine::Time::timeAsDouble(); }),
        nullptr);

    harness.StepSeconds(0.45f);
    EXPECT_LT(calledAtTime, 0);
    harness.StepSeconds(0.1f);

    // 0.45 s is too short and 0.55 s is enough. The small slack absorbs rounding in the summed
    // time; the upper bound allows less than one fixed step of delay.
    EXPECT_GE(calledAtTime - started, 0.5 - 1e-6);
    EXPECT_LT(calledAtTime - started, 0.5 + harness.runtime().options().fixedStep);
}

TEST_F(GameActionWaitsTest, DataCallbacksReceiveTheirData) {
    std::string got;
    const auto keep = [&got](const GameActionWaits::Datas& datas) {
        got = std::any_cast<std::string>(datas.at(0));
    };
    bool ready = false;
    Start(GameActionWaits::Timer(0.f, keep, {std::string("timer")}));
    harness.Step();
    EXPECT_EQ(got, "timer");

    Start(GameActionWaits::WaitUntil([&ready] { return ready; }, keep, {std::string("until")}));
    harness.Step();
    // The condition is still false, so the text from the timer stays.
    EXPECT_EQ(got, "timer");
    ready = true;
    harness.Step();
    EXPECT_EQ(got, "until");
}

TEST_F(GameActionWaitsTest, FrameWaitsCallBackAtTheirFrame) {
    harness.Step();
    std::uint64_t started = Start(GameActionWaits::WaitNull(Note()));
    harness.Step();
    EXPECT_EQ(calledAt, started + 1);

    calledAt.reset();
    started = Start(GameActionWaits::WaitEndOfFrame(Note()));
    EXPECT_FALSE(calledAt.has_value());
    harness.Step();
    EXPECT_EQ(calledAt, started + 1);

    calledAt.reset();
    // A condition that already holds calls back inside Start, in the same frame and without a
    // step, unlike the waits above.
    Start(GameActionWaits::WaitUntil([] { return true; }, Note()));
    EXPECT_EQ(calledAt, Engine::Time::frameCount());
}

} // namespace
