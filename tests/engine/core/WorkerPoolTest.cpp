// Work handed to the pool runs exactly once, on a worker or on the thread that waits for it, work that
// is cancelled before anyone starts it never runs, and each worker tidies up after itself as it stops.

#include "engine/core/WorkerPool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>

namespace {

using Engine::WorkerPool;

TEST(WorkerPoolTest, EveryTaskRunsOnceWhetherAWorkerOrTheWaiterTakesIt) {
    WorkerPool pool(3);
    std::vector<std::atomic<int>> runs(200);
    std::vector<std::shared_ptr<WorkerPool::Task>> tasks;
    for (std::atomic<int>& count : runs) {
        tasks.push_back(pool.Submit([&count] { ++count; }));
    }
    // Waiting from the back takes most of the queue on this thread while the workers eat the front.
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        (*task)->Wait();
    }
    for (const std::atomic<int>& count : runs) {
        EXPECT_EQ(count, 1);
    }
}

// One worker held by a long task: what queues behind it runs on the waiting thread, and a cancelled
// task runs nowhere, not even once the worker is free.
TEST(WorkerPoolTest, AWaitDoesNotQueueBehindABusyWorkerAndCancelledWorkNeverRuns) {
    WorkerPool pool(1);
    std::latch started(1);
    std::atomic<bool> release = false;
    auto blocker = pool.Submit([&] {
        started.count_down();
        while (!release) {
            std::this_thread::yield();
        }
    });
    started.wait();
    std::thread::id ranOn;
    auto behind = pool.Submit([&ranOn] { ranOn = std::this_thread::get_id(); });
    std::atomic<bool> cancelledRan = false;
    auto cancelled = pool.Submit([&cancelledRan] { cancelledRan = true; });
    cancelled->Cancel();

    behind->Wait();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    release = true;
    blocker->Wait();
    cancelled->Wait(); // returns at once: there is nothing left to run
    auto last = pool.Submit([] {});
    last->Wait();
    EXPECT_FALSE(cancelledRan);
}

// A target without threads: nothing runs until someone waits, and then on the waiting thread.
TEST(WorkerPoolTest, WithoutWorkersEachTaskRunsOnTheThreadThatWaitsForIt) {
    WorkerPool pool(0);
    std::thread::id ranOn;
    auto task = pool.Submit([&ranOn] { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::thread::id());
    task->Wait();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// What a library keeps per thread is freed by the thread that holds it: each worker, not the pool's owner.
TEST(WorkerPoolTest, EachWorkerCallsItsStopHookOnItsOwnThreadAsThePoolGoes) {
    std::mutex mutex;
    std::vector<std::thread::id> stopped;
    {
        WorkerPool pool(3, [&] {
            std::lock_guard lock(mutex);
            stopped.push_back(std::this_thread::get_id());
        });
        pool.Submit([] {})->Wait();
        EXPECT_TRUE(stopped.empty());
    }
    ASSERT_EQ(stopped.size(), 3u);
    for (const std::thread::id& worker : stopped) {
        EXPECT_NE(worker, std::this_thread::get_id());
    }
}

} // namespace
