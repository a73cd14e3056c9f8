#include "engine/core/WorkerPool.hpp"

#include "engine/platform/Threads.hpp"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {
namespace {

// Workers decode pictures of several megabytes each. glibc gives each thread its own arena and raises
// the size from which blocks are mapped on their own each time such a block is freed, so that the next
// pictures come from the arenas, which keep them once freed: every worker would hold the largest
// pictures it ever decoded. A fixed threshold keeps each block of a picture's size mapped on its own
// and given back to the system when it is freed.
void GiveBackFreedPictures() {
#if defined(__GLIBC__)
    [[maybe_unused]] static const int set = mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

} // namespace

void WorkerPool::Task::RunOnce() {
    // exchange returns the old value, so of several threads arriving together exactly one sees
    // false and goes on.
    if (taken_.exchange(true)) {
        return;
    }
    work_();
    // Frees what the work captured before done_ releases the waiting threads.
    work_ = nullptr;
    done_ = true;
    done_.notify_all();
}

void WorkerPool::Task::Cancel() {
    if (!taken_.exchange(true)) {
        work_ = nullptr;
        done_ = true;
        done_.notify_all();
    }
}

void WorkerPool::Task::Wait() {
    RunOnce();
    done_.wait(false);
}

WorkerPool::WorkerPool(unsigned threads, std::function<void()> onStop)
    : threadCount_(threads), onStop_(std::move(onStop)) {
    GiveBackFreedPictures();
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

unsigned WorkerPool::DefaultThreads() {
    if (!ThreadsAvailable()) {
        return 0;
    }
    // Eight at most: the menu and an act hold about that many large pictures, and each worker
    // decodes one at a time.
    return std::clamp(std::thread::hardware_concurrency(), 2u, 9u) - 1;
}

std::shared_ptr<WorkerPool::Task> WorkerPool::Submit(std::function<void()> work) {
    auto task = std::make_shared<Task>(std::move(work));
    if (threadCount_ == 0) {
        return task;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(task);
        if (threads_.empty()) {
            for (unsigned index = 0; index < threadCount_; ++index) {
                threads_.emplace_back([this] { Work(); });
            }
        }
    }
    wake_.notify_one();
    return task;
}

void WorkerPool::Work() {
    while (true) {
        std::shared_ptr<Task> task;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                break;
            }
            task = std::move(queue_.front());
            queue_.pop_front();
        }
        task->RunOnce();
    }
    if (onStop_) {
        onStop_();
    }
}

} // namespace Engine
