#pragma once
// A real HTTP server on 127.0.0.1 with an ephemeral port, serving what a test puts on it: a body, a
// status, a stall before answering or a body cut short. Counts the requests per path.

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace TestSupport {

class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::chrono::milliseconds stall{0}; // waits this long before answering
        bool cutShort = false;              // announces the whole length, sends half, and hangs up
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string base() const;
    std::string Url(const std::string& path) const { return base() + path; }

    void Put(const std::string& path, Reply reply);
    void Put(const std::string& path, std::string body) { Put(path, Reply{std::move(body)}); }
    void Remove(const std::string& path);
    int Hits(const std::string& path) const;
    int TotalHits() const;
    void ResetHits();

    // A port on which nothing listens, for refused connections.
    static int ClosedPort();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex lock_;
    std::map<std::string, Reply> replies_;
    std::map<std::string, int> hits_;
};

} // namespace TestSupport
