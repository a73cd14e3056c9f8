/*
 * Serves the same Http calls through the browser's fetch, with no threads of its own and no locks.
 * Submit keeps a shared pointer in inFlight_ and hands the raw pointer to the fetch as userData;
 * the callback that ends the transfer gets the operation back from it, records status and error,
 * and calls Finish, which moves the shared pointer to finished_. The operation reads as done only
 * once DeliverCompletions has drained that list.
 */
#include "engine/net/Http.hpp"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace Engine {
namespace {
bool reachable = true;

std::string OverCap(std::size_t maxBytes) {
    return "the body is over the size cap of " + std::to_string(maxBytes) + " bytes";
}

// Compares the start of the text alone, so a relative address such as "/manifest.json" is refused.
bool SpokenScheme(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}
} // namespace

// The page's fetch in place of worker threads: the browser runs the transfers and calls back on the main
// thread between frames; each result waits until the start of the next frame delivers it, as natively.
class HttpWorkers {
public:
    static HttpWorkers& Instance() {
        static HttpWorkers client;
        return client;
    }

    void Submit(const std::shared_ptr<HttpOperation>& operation) {
        ++pending_;
        // Must come before anything that can call Finish, which looks the operation up in this
        // list. It also keeps the operation alive while the fetch holds only a raw pointer.
        inFlight_.push_back(operation);
        const HttpRequest& request = operation->request();
        if (!SpokenScheme(request.url)) {
            // A refused address takes the usual path: the caller gets an operation that turns
            // done, with its error, at the next DeliverCompletions.
            Finish(operation.get(), "only http and https are spoken: " + request.url);
            return;
        }
        emscripten_fetch_attr_t attributes;
        emscripten_fetch_attr_init(&attributes);
        std::strcpy(attributes.requestMethod, "GET");
        attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attributes.timeoutMSecs = static_cast<unsigned long>(request.timeoutSeconds * 1000.0f);
        attributes.userData = operation.get();
        attributes.onsuccess = Succeeded;
        attributes.onerror = Failed;
        attributes.onprogress = Progressed;
        emscripten_fetch(&attributes, request.url.c_str());
    }

    std::vector<std::shared_ptr<HttpOperation>> TakeFinished() {
        // Finish leaves the count alone, so finished requests stay pending until they are taken
        // here.
        pending_ -= finished_.size();
        return std::exchange(finished_, {});
    }

    std::size_t pending() const { return pending_; }

private:
    static void Succeeded(emscripten_fetch_t* fetch) {
        auto* operation = static_cast<HttpOperation*>(fetch->userData);
        HttpResponse& response = operation->response_;
        response.status = fetch->status;
        const auto bytes = static_cast<std::size_t>(fetch->numBytes);
        std::string error;
        // The final size is tested too, so the cap does not depend on a progress call having come.
        if (bytes > operation->request().maxBytes) {
            error = OverCap(operation->request().maxBytes);
        } else if (response.status < 200 || response.status >= 300) {
            error = "HTTP " + std::to_string(response.status);
        } else {
            // Copied before emscripten_fetch_close, which frees the fetch and its data.
            response.body.assign(fetch->data, fetch->data + bytes);
        }
        emscripten_fetch_close(fetch);
        Instance().Finish(operation, std::move(error));
    }

    static void Failed(emscripten_fetch_t* fetch) {
        auto* operation = static_cast<HttpOperation*>(fetch->userData);
        operation->response_.status = fetch->status;
        // Status 0 means that no HTTP answer came, as with a lost connection.
        std::string error = fetch->status != 0 ? "HTTP " + std::to_string(fetch->status)
                                               : std::string("the request failed or timed out");
        emscripten_fetch_close(fetch);
        Instance().Finish(operation, std::move(error));
    }

    // A body announced or arriving over the cap is not read further.
    static void Progressed(emscripten_fetch_t* fetch) {
        auto* operation = static_cast<HttpOperation*>(fetch->userData);
        const std::uint64_t cap = operation->request().maxBytes;
        // The first test uses the announced length, the second the bytes so far, for a body whose
        // length is not known. With a cap of 100, 110 bytes announced or received end the
        // transfer.
        if (fetch->totalBytes > cap || fetch->dataOffset + fetch->numBytes > cap) {
            operation->response_.status = fetch->status;
            emscripten_fetch_close(fetch); // aborts: no further callback comes
            Instance().Finish(operation, OverCap(operation->request().maxBytes));
        }
    }

    void Finish(HttpOperation* operation, std::string error) {
        operation->response_.error = std::move(error);
        // An empty error is what marks success, so only then does the body stay.
        if (!operation->response_.ok()) {
            operation->response_.body.clear(); // a failed transfer hands over nothing, not a part
        }
        const auto it = std::find_if(inFlight_.begin(), inFlight_.end(),
                                     [operation](const auto& held) { return held.get() == operation; });
        finished_.push_back(std::move(*it));
        inFlight_.erase(it);
    }

    std::vector<std::shared_ptr<HttpOperation>> inFlight_;
    std::vector<std::shared_ptr<HttpOperation>> finished_;
    std::size_t pending_ = 0;
};

std::shared_ptr<HttpOperation> Http::Get(HttpRequest request) {
    auto operation = std::make_shared<HttpOperation>(std::move(request));
    HttpWorkers::Instance().Submit(operation);
    return operation;
}

void Http::DeliverCompletions() {
    for (const std::shared_ptr<HttpOperation>& operation : HttpWorkers::Instance().TakeFinished()) {
        operation->done_ = true;
    }
}

std::size_t Http::PendingCount() {
    return HttpWorkers::Instance().pending();
}

bool Http::IsReachable() {
    return reachable;
}

void Http::SetReachable(bool value) {
    reachable = value;
}

} // namespace Engine
