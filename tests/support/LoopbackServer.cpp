/*
 * Runs an HTTP server on its own thread and answers GET requests from a table that the test fills.
 * The handler and the test's calls share the replies and the counters, so both go through one
 * mutex. The constructor returns once the server is running, and the destructor stops it before
 * joining the thread.
 */
#include "support/LoopbackServer.hpp"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace TestSupport {

LoopbackServer::LoopbackServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        Reply reply;
        {
            const std::lock_guard guard(lock_);
            // Counted before the lookup, so requests answered with 404 are counted too.
            ++hits_[request.path];
            const auto found = replies_.find(request.path);
            if (found == replies_.end()) {
                response.status = 404;
                return;
            }
            // Copied out so that the lock is released before the stall; a slow reply then holds up
            // neither Put nor Hits, and a later Put does not alter it.
            reply = found->second;
        }
        std::this_thread::sleep_for(reply.stall);
        response.status = reply.status;
        if (!reply.cutShort) {
            response.set_content(reply.body, "application/octet-stream");
            return;
        }
        // Shared with the provider below, which is still called after this handler has returned.
        auto body = std::make_shared<std::string>(reply.body);
        response.set_content_provider(body->size(), "application/octet-stream",
                                      [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          if (offset > 0) {
                                              return false; // hangs up after the first half
                                          }
                                          // For a 10 byte body, 10 bytes are announced and 5 sent;
                                          // the next call comes with offset 5 and returns false,
                                          // which ends the connection early.
                                          sink.write(body->data(), body->size() / 2);
                                          return true;
                                      });
    });
    // Bound before the thread starts, so the port is known to base() without waiting for the
    // thread.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    // The thread stays inside listen_after_bind until the server is stopped, so joining first
    // would block forever.
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LoopbackServer::Put(const std::string& path, Reply reply) {
    const std::lock_guard guard(lock_);
    replies_[path] = std::move(reply);
}

void LoopbackServer::Remove(const std::string& path) {
    const std::lock_guard guard(lock_);
    replies_.erase(path);
}

int LoopbackServer::Hits(const std::string& path) const {
    const std::lock_guard guard(lock_);
    const auto found = hits_.find(path);
    // Uses find because indexing would insert an entry, which a const map does not allow; a path
    // never requested gives 0.
    return found != hits_.end() ? found->second : 0;
}

int LoopbackServer::TotalHits() const {
    const std::lock_guard guard(lock_);
    int total = 0;
    for (const auto& [path, count] : hits_) {
        total += count;
    }
    return total;
}

void LoopbackServer::ResetHits() {
    const std::lock_guard guard(lock_);
    // The replies stay in place; just the counts start again.
    hits_.clear();
}

int LoopbackServer::ClosedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, which getsockname then reads back. The socket is
    // bound but never listens.
    address.sin_port = 0;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

} // namespace TestSupport
