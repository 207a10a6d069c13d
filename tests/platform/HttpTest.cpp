/*
 * Runs CurlHttp against a loopback server whose paths the tests script, so replies, redirects and
 * stalls are under their control. A test sets up a path, starts a request with Get, then spins in
 * Finish until it is done or examines it while it still runs. A table covers how requests end; the
 * second test covers overlap, time-out and cancellation.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/desktop/CurlHttp.h"
#include "tests/support/Folders.h"
#include "tests/support/LoopbackServer.h"

namespace Platform {
namespace {

using namespace std::string_literals;
using Result = HttpResponse::Result;

struct HttpThreads : testing::Test {
    // Has no limit of its own: a request that never ends hangs the test. The response is returned
    // by value, so it outlives a temporary handle.
    static HttpResponse Finish(HttpRequest& request) {
        while (!request.IsDone()) std::this_thread::yield();
        return request.Response();
    }

    // Declared before the client and so destroyed after it.
    Testing::LoopbackServer server;
    CurlHttp http;
};

TEST_F(HttpThreads, TellsRepliesFromHttpErrorsAndTransportErrors) {
    const Testing::TemporaryFolder folder;
    const std::string localFile = "file://" + folder.Write("secret", "secret");
    server.Reply("/bytes", "a\0b"s);
    server.Reply("/broken", "sorry", 500);
    server.Reply("/largest", std::string(100, 'x'));
    server.Reply("/too-large", std::string(101, 'x'));
    server.Redirect("/moved", server.Url("/bytes"));
    server.Redirect("/loop", server.Url("/loop"));
    server.Redirect("/to-file", localFile);

    const struct {
        std::string url;
        // A case that names a URL alone expects a transport error, status 0 and no body.
        Result result = Result::TransportError;
        int status = 0;
        std::string body;
    } cases[] = {
        {server.Url("/bytes"), Result::Success, 200, "a\0b"s},
        {server.Url("/moved"), Result::Success, 200, "a\0b"s},
        {server.Url("/largest"), Result::Success, 200, std::string(100, 'x')},
        {server.Url("/broken"), Result::HttpError, 500, "sorry"},
        {server.Url("/absent"), Result::HttpError, 404},
        {server.Url("/too-large")},
        {server.Url("/loop")},
        {server.Url("/to-file")},
        {localFile},
        {server.DeadUrl()},
        {""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.url);
        // The limit is inclusive: 100 bytes arrive, 101 give a transport error without the part
        // already read.
        const HttpResponse response = Finish(*http.Get(expected.url, {.seconds = 600, .bytes = 100}));
        EXPECT_EQ(response.result, expected.result);
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.body, expected.body);
        EXPECT_EQ(response.error.empty(), expected.result == Result::Success);
    }
}

TEST_F(HttpThreads, AStalledRequestHoldsUpNoOtherAndEndsByReplyTimeOutOrCancellation) {
    server.Stall("/slow");
    server.Reply("/quick", "quick");
    const auto slow = http.Get(server.Url("/slow"), {.seconds = 600});
    EXPECT_EQ(Finish(*http.Get(server.Url("/quick"))).body, "quick");
    EXPECT_EQ(Finish(*http.Get(server.Url("/slow"), {.seconds = 0.05})).result, Result::TransportError);
    EXPECT_FALSE(slow->IsDone());
    server.Reply("/slow", "at last");
    EXPECT_EQ(Finish(*slow).body, "at last");
    EXPECT_FALSE(http.IsAnyRequestInFlight());

    server.Stall("/never");
    auto cancelled = http.Get(server.Url("/never"), {.seconds = 600});
    while (server.RequestCount("/never") == 0) ASSERT_TRUE(http.IsAnyRequestInFlight());
    // Dropping the handle cancels the request, with nothing left to wait for.
    cancelled.reset();
    EXPECT_FALSE(http.IsAnyRequestInFlight());
}

}  // namespace
}  // namespace Platform
