/*
 * A second thread sleeps until the destructor sets done_ or the limit passes, and in the latter
 * case ends the whole process.
 */
#include "support/Watchdog.hpp"

#include <cstdio>
#include <cstdlib>

namespace TestSupport {

Watchdog::Watchdog(std::string what, std::chrono::seconds limit)
    : watcher_([this, what = std::move(what), limit] {
          std::unique_lock lock(mutex_);
          if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
              std::fprintf(stderr, "%s: still running after %lld s\n", what.c_str(),
                           static_cast<long long>(limit.count()));
              // _Exit runs no destructors or exit handlers, which could themselves wait for the
              // stuck test.
              std::_Exit(EXIT_FAILURE);
          }
      }) {}

Watchdog::~Watchdog() {
    {
        std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    watcher_.join();
}

} // namespace TestSupport
