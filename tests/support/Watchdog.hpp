#pragma once
// Ends the test program with a message when the test that made it is still running after a time: a decoder
// caught in a loop fails its test instead of holding up the whole run.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace TestSupport {

class Watchdog {
public:
    Watchdog(std::string what, std::chrono::seconds limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread watcher_;
};

} // namespace TestSupport
