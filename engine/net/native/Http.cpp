/*
 * Runs HTTP GETs on a small pool of threads with blocking libcurl transfers. Http::Get wraps the
 * request in a shared operation and queues it in waiting_; a worker takes it, fills its response
 * in Perform, and moves it to finished_. DeliverCompletions empties finished_ and sets done_ on
 * the thread that calls it, so workers never touch done_. One mutex guards both queues and the
 * pending count.
 */
#include "engine/net/Http.hpp"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace Engine {
namespace {
constexpr int kWorkers = 4;
constexpr long kMaxRedirects = 5;
std::atomic<bool> reachable = true;
} // namespace

// The workers and the two queues between them and the main thread. Made on first use and stopped at exit;
// a transfer in flight at exit is aborted through its progress callback.
class HttpWorkers {
public:
    static HttpWorkers& Instance() {
        static HttpWorkers client;
        return client;
    }

    void Submit(std::shared_ptr<HttpOperation> operation) {
        {
            const std::lock_guard guard(lock_);
            // Threads start with the first request, so merely asking for the pending count starts
            // none. They block on lock_ until this scope ends.
            if (workers_.empty()) {
                for (int index = 0; index < kWorkers; ++index) {
                    workers_.emplace_back([this] { Work(); });
                }
            }
            waiting_.push_back(std::move(operation));
            ++pending_;
        }
        wake_.notify_one();
    }

    // Finished operations, in the order they finished.
    std::deque<std::shared_ptr<HttpOperation>> TakeFinished() {
        const std::lock_guard guard(lock_);
        // The count drops here and not when a transfer ends, so it covers queued, running and
        // finished but undelivered requests: with three submitted and two finished it reads 3, and
        // 1 after this call.
        pending_ -= finished_.size();
        return std::exchange(finished_, {});
    }

    std::size_t pending() {
        const std::lock_guard guard(lock_);
        return pending_;
    }

    bool stopping() const { return stopping_; }

    ~HttpWorkers() {
        {
            // Set under the lock, so a worker between testing its wait condition and going to
            // sleep cannot miss the wake-up.
            const std::lock_guard guard(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_) {
            worker.join();
        }
        // Every worker must have left libcurl before its global state is released. Requests still
        // in waiting_ are dropped unperformed.
        curl_global_cleanup();
    }

private:
    HttpWorkers() { curl_global_init(CURL_GLOBAL_DEFAULT); }

    void Work();
    void Perform(const HttpRequest& request, HttpResponse& response);

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<HttpOperation>> waiting_;
    std::deque<std::shared_ptr<HttpOperation>> finished_;
    std::vector<std::thread> workers_;
    std::size_t pending_ = 0;
    std::atomic<bool> stopping_ = false;
};

namespace {

// What the libcurl callbacks need, lent by pointer. It lives on Perform's stack, which is enough
// because curl_easy_perform returns only when the transfer is over.
struct Transfer {
    HttpResponse* response;
    std::size_t maxBytes;
    const HttpWorkers* client;
    bool overCap = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A body of exactly the cap passes: with a cap of 100 and 90 bytes held, 10 more are kept and
    // 11 abort.
    if (transfer.response->body.size() + bytes > transfer.maxBytes) {
        transfer.overCap = true;
        return 0; // aborts the transfer
    }
    transfer.response->body.insert(transfer.response->body.end(), data, data + bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->client->stopping() ? 1 : 0;
}

std::string OverCap(std::size_t maxBytes) {
    return "the body is over the size cap of " + std::to_string(maxBytes) + " bytes";
}

} // namespace

void HttpWorkers::Perform(const HttpRequest& request, HttpResponse& response) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.error = "cannot start a transfer";
        return;
    }
    Transfer transfer{&response, request.maxBytes, this};
    char message[CURL_ERROR_SIZE] = {};
    const auto timeout = static_cast<long>(request.timeoutSeconds * 1000.0f);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    // Refuses a body by its announced length; WriteBody counts the bytes of those that announce
    // none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // libcurl skips the progress callback unless this is 0, and then stopping could not cut a
    // transfer short.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = curl_easy_perform(curl);
    // Read before the handle goes. A 404 still counts as CURLE_OK here, so the status needs its
    // own test below.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);

    // The cap comes first: an abort from WriteBody arrives as a general write error, which would
    // hide the cause.
    if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = OverCap(request.maxBytes);
    } else if (code != CURLE_OK) {
        response.error = message[0] != '\0' ? message : curl_easy_strerror(code);
    } else if (response.status < 200 || response.status >= 300) {
        response.error = "HTTP " + std::to_string(response.status);
    }
    if (!response.ok()) {
        response.body.clear(); // a failed transfer hands over nothing, not a part
    }
}

void HttpWorkers::Work() {
    while (true) {
        std::shared_ptr<HttpOperation> operation;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) {
                return;
            }
            operation = std::move(waiting_.front());
            waiting_.pop_front();
        }
        // Runs unlocked, so up to four transfers overlap. The local shared_ptr keeps the operation
        // alive even if the caller has dropped it.
        Perform(operation->request(), operation->response_);
        const std::lock_guard guard(lock_);
        finished_.push_back(std::move(operation));
    }
}

std::shared_ptr<HttpOperation> Http::Get(HttpRequest request) {
    auto operation = std::make_shared<HttpOperation>(std::move(request));
    HttpWorkers::Instance().Submit(operation);
    return operation;
}

void Http::DeliverCompletions() {
    if (HttpWorkers::Instance().pending() == 0) {
        return;
    }
    for (const std::shared_ptr<HttpOperation>& operation : HttpWorkers::Instance().TakeFinished()) {
        operation->done_ = true;
    }
}

std::size_t Http::PendingCount() {
    return HttpWorkers::Instance().pending();
}

// Only reports the flag; Get queues a request whatever it says.
bool Http::IsReachable() {
    return reachable;
}

void Http::SetReachable(bool value) {
    reachable = value;
}

} // namespace Engine
