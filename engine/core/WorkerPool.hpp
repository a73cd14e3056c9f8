#pragma once
// A few threads for work that may leave the main thread, such as decoding the pictures a scene names
// while the scene itself is being read. Whoever needs a task's outcome waits for it; a task no worker
// has picked up yet runs on the waiting thread instead, so a wait never idles behind the queue. With no
// workers at all (a target without threads) every task runs on the thread that waits for it.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class WorkerPool {
public:
    class Task {
    public:
        explicit Task(std::function<void()> work) : work_(std::move(work)) {}
        // Returns once the work has run, on a worker or (when none had started it) on this thread.
        void Wait();
        // Drops the work if no thread has started it; work under way goes on to its end unseen.
        void Cancel();
        // The work has run (or was dropped): a routine on the main thread can wait for this without
        // blocking the frame.
        bool done() const { return done_; }

    private:
        friend class WorkerPool;
        // Runs the work unless another thread already took it.
        void RunOnce();

        std::function<void()> work_;
        std::atomic<bool> taken_ = false;
        std::atomic<bool> done_ = false;
    };

    // `threads` workers (none is allowed), started on the first submitted task. Each worker calls
    // `onStop` (when given) as it ends, to free what the libraries its tasks used keep per thread.
    explicit WorkerPool(unsigned threads, std::function<void()> onStop = nullptr);
    // Lets running tasks finish (the threads stop and join); tasks never started stay unrun until
    // someone waits for them.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The number of workers that suits this machine: one core stays with the main thread; none where
    // the target cannot start threads.
    static unsigned DefaultThreads();

    std::shared_ptr<Task> Submit(std::function<void()> work);

private:
    void Work();

    unsigned threadCount_;
    std::function<void()> onStop_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Task>> queue_;
    bool stopping_ = false; // under mutex_
    std::vector<std::thread> threads_;
};

} // namespace Engine
