/*
 * Runs HTTP requests against a server on the loopback interface and checks what the caller gets
 * back. Http::Get returns a shared operation at once, and the operation turns done only while the
 * harness steps frames, so each test has to keep stepping before it reads the response. Failures
 * arrive as an error text in the response.
 */
#include "engine/net/Http.hpp"

#include "engine/runtime/Harness.hpp"
#include "support/LoopbackServer.hpp"
#include "support/NetworkSteps.hpp"

#include <gtest/gtest.h>

using namespace Engine;
using TestSupport::LoopbackServer;

namespace {

// Starts the request and steps real frames until it is done. The check inside is an EXPECT because
// gtest's ASSERT macros need a function returning void, so after a failed wait the response is
// still read and returned.
HttpResponse Fetch(Harness& harness, HttpRequest request) {
    std::shared_ptr<HttpOperation> operation = Http::Get(std::move(request));
    EXPECT_TRUE(TestSupport::StepUntilReal(harness, [&] { return operation->isDone(); }));
    return operation->response();
}

} // namespace

TEST(Http, DeliversTheBodyOnTheMainThreadAtTheStartOfAFrame) {
    LoopbackServer server;
    server.Put("/manifest.json", "{\"stamp\": \"x\"}");
    Harness harness;
    std::shared_ptr<HttpOperation> operation = Http::Get({.url = server.Url("/manifest.json")});
    // Even a finished transfer reads as running until a frame begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // No frame has been stepped since the request began, so the operation must still read as
    // running, however fast the server answered.
    EXPECT_FALSE(operation->isDone());
    ASSERT_TRUE(TestSupport::StepUntilReal(harness, [&] { return operation->isDone(); }));
    EXPECT_TRUE(operation->response().ok()) << operation->response().error;
    EXPECT_EQ(operation->response().status, 200);
    EXPECT_EQ(operation->response().text(), "{\"stamp\": \"x\"}");
    EXPECT_EQ(Http::PendingCount(), 0u);
}

TEST(Http, EveryFaultEndsInAnErrorAndNoBody) {
    LoopbackServer server;
    const std::string big(5000, 'x');
    server.Put("/500", LoopbackServer::Reply{"oops", 500});
    // The reply waits 1.5 seconds, three times the 0.5 second timeout set for each case below.
    server.Put("/stall", LoopbackServer::Reply{"late", 200, std::chrono::milliseconds(1500)});
    server.Put("/short", LoopbackServer::Reply{big, 200, {}, true});
    server.Put("/big", big);
    const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x";
    struct Case {
        const char* name;
        std::string url;
        std::string errorHas;
    };
    // The third field is a piece of the expected error text. Leaving the first letter off "onnect"
    // lets it match with either capitalization.
    const Case cases[] = {
        {"refused", refused, "onnect"},
        {"server error", server.Url("/500"), "HTTP 500"},
        {"missing", server.Url("/nothing"), "HTTP 404"},
        {"stall past the timeout", server.Url("/stall"), "timed out"},
        {"body cut short", server.Url("/short"), ""},
        {"body over the cap", server.Url("/big"), "size cap"},
        {"file scheme", "file:///etc/passwd", ""},
    };
    Harness harness;
    for (const Case& c : cases) {
        const HttpResponse response =
            Fetch(harness, {.url = c.url, .timeoutSeconds = 0.5f, .maxBytes = 1000});
        EXPECT_FALSE(response.ok()) << c.name;
        EXPECT_NE(response.error.find(c.errorHas), std::string::npos) << c.name << ": " << response.error;
        // Even when the server did send a body, as with the 500 reply, a failed response must not
        // hand it over.
        EXPECT_TRUE(response.body.empty()) << c.name;
    }
}

TEST(Http, ABodyWithinTheCapPasses) {
    LoopbackServer server;
    server.Put("/exact", std::string(1000, 'y'));
    Harness harness;
    // The cap is inclusive: 1000 bytes against a limit of 1000 still pass.
    const HttpResponse response = Fetch(harness, {.url = server.Url("/exact"), .maxBytes = 1000});
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body.size(), 1000u);
}
