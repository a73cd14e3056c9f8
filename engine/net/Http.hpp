#pragma once
// The HTTP client: GET requests run on worker threads through libcurl, and their results are handed back
// on the main thread, at the start of a frame, where routines waiting on them resume. Every request has a
// timeout and a size cap; only http and https are spoken, redirects included.
//
//   std::shared_ptr<HttpOperation> request = Http::Get({.url = link + "/manifest.json"});
//   co_await WaitUntil{[request] { return request->isDone(); }};
//   if (!request->response().ok()) Log::Error(request->response().error);

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string url;
    float timeoutSeconds = 30.0f;
    std::size_t maxBytes = 64u << 20;
};

struct HttpResponse {
    long status = 0;
    std::vector<std::uint8_t> body;
    // Empty on success: a 2xx status and the whole body, within the cap.
    std::string error;

    bool ok() const { return error.empty(); }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

// One request; it reads as done only on the main thread, once the frame that delivered it began.
class HttpOperation {
public:
    explicit HttpOperation(HttpRequest request) : request_(std::move(request)) {}

    const HttpRequest& request() const { return request_; }
    bool isDone() const { return done_; }
    // Valid once done.
    const HttpResponse& response() const { return response_; }

private:
    friend class Http;
    friend class HttpWorkers;
    HttpRequest request_;
    HttpResponse response_;
    bool done_ = false;
};

class Http {
public:
    static std::shared_ptr<HttpOperation> Get(HttpRequest request);

    // Marks the requests finished since the last call as done; the frame loop calls it first in a frame.
    static void DeliverCompletions();

    // Requests started and not yet delivered.
    static std::size_t PendingCount();

    // Whether a network is there to reach; desktops assume one. Tests and platforms without a network
    // set it.
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

} // namespace Engine
