/*
 * Runs WebClient against a real local server and checks its results, its error kinds and the
 * moment its callbacks run. A request goes through separate steps: Send starts it,
 * WaitUntilFinished waits for the transfer, and DeliverFinished or Update hands over the result on
 * the calling thread. Fetch bundles these steps for tests that only need the response. Tests
 * declare the server before the client, so the client is destroyed first, while the server is
 * still running.
 */
#include "engine/web/WebClient.h"

#include "LocalHttpServer.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using engine::NetworkReachability;
using engine::WebClient;
using engine::WebError;
using engine::WebRequest;
using engine::WebResponse;

// In seconds, and above the 10 s the failure cases pass as their timeout, so there the request's
// own limit ends first.
constexpr double kWaitLimit = 20.0;

// The handle counts as done only after DeliverFinished; waiting alone is not enough. The response
// is returned by value, so it outlives the handle.
WebResponse Fetch(WebClient& client, WebRequest request) {
    const auto handle = client.Send(std::move(request));
    EXPECT_TRUE(client.WaitUntilFinished(kWaitLimit));
    client.DeliverFinished();
    EXPECT_TRUE(handle->IsDone());
    return handle->Response();
}

TEST(WebClientTest, CallbackRunsOnlyWhenTheMainThreadPolls) {
    LocalHttpServer server;
    WebClient client;
    int calls = 0;
    std::thread::id callbackThread;
    WebResponse received;
    const auto handle = client.Send(WebRequest::Get(server.Url("/hello")), [&](const WebResponse& response) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        received = response;
    });

    // The transfer is over here, yet nothing has been handed out: no call, and the handle is not
    // done.
    ASSERT_TRUE(client.WaitUntilFinished(kWaitLimit));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle->IsDone());

    client.Update(engine::Time{});
    // The second update proves that a result is delivered once and not again on each frame.
    client.Update(engine::Time{});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(handle->IsDone());
    EXPECT_EQ(received.statusCode, 200);
    EXPECT_EQ(received.body, "hello world");
    EXPECT_TRUE(received.Succeeded());
}

TEST(WebClientTest, PostSendsBodyAndHeaders) {
    LocalHttpServer server;
    WebClient client;
    WebRequest request = WebRequest::Post(server.Url("/echo"), R"({"level":3})");
    request.headers.emplace_back("X-Echo", "from-header");
    const WebResponse response = Fetch(client, request);
    EXPECT_EQ(response.statusCode, 200);
    // The server echoes the X-Echo header, a bar and the body, so one comparison covers both.
    EXPECT_EQ(response.body, R"(from-header|{"level":3})");
}

// One failing address and what the client must report for it. A statusCode of 0 stands for no
// usable HTTP answer, even for the redirect, where the server did send a 302.
struct FailureCase {
    const char* name;
    std::string url;
    double timeoutSeconds;
    WebError error;
    long statusCode;
};

TEST(WebClientTest, FailuresAreClassified) {
    LocalHttpServer server;
    const RefusingPort refusing;
    const std::string refused = refusing.Url();
    const FailureCase cases[] = {
        {"non-2xx keeps status", server.Url("/missing"), 10.0, WebError::HttpStatus, 404},
        {"server too slow", server.Url("/slow"), 0.2, WebError::Timeout, 0},
        {"nothing listening", refused, 10.0, WebError::Connection, 0},
        {"scheme other than http", "file:///etc/hostname", 10.0, WebError::Other, 0},
        {"redirect to a file", server.Url("/to-file"), 10.0, WebError::Other, 0},
        {"https to a plain server", "https" + server.Url("/hello").substr(4), 10.0, WebError::Other, 0},
        {"not an address", "", 10.0, WebError::Other, 0},
    };
    // One client serves all the cases, so a failure must not spoil the request after it.
    WebClient client;
    for (const FailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        const WebResponse response = Fetch(client, WebRequest::Get(failure.url, failure.timeoutSeconds));
        EXPECT_EQ(response.error, failure.error);
        EXPECT_EQ(response.statusCode, failure.statusCode);
        EXPECT_FALSE(response.errorMessage.empty());
    }
}

TEST(WebClientTest, ErrorTextsNameTheHostAndPathButNeverAQueryOrAUser) {
    LocalHttpServer server;
    const RefusingPort refusing;
    WebClient client;
    for (const std::string& url :
         {refusing.Url() + "?token=s3cret#frag", server.Url("/missing?token=s3cret")}) {
        const WebResponse response = Fetch(client, WebRequest::Get(url));
        EXPECT_FALSE(response.errorMessage.empty());
        EXPECT_EQ(response.errorMessage.find("s3cret"), std::string::npos) << response.errorMessage;
        EXPECT_EQ(response.errorMessage.find('?'), std::string::npos) << response.errorMessage;
        EXPECT_NE(response.errorMessage.find("127.0.0.1"), std::string::npos) << response.errorMessage;
    }
    // The user part goes, while host, port and path stay. The next address shows that an @ inside
    // the path is no user part, and the last that a query is cut even without a scheme.
    EXPECT_EQ(engine::LoggableAddress("https://me:pw@example.org:8443/a/b?x=1#y"),
              "https://example.org:8443/a/b");
    EXPECT_EQ(engine::LoggableAddress("http://example.org/p@th?q"), "http://example.org/p@th");
    EXPECT_EQ(engine::LoggableAddress("no scheme?secret"), "no scheme");
}

TEST(WebClientTest, ErrorAnswerKeepsItsBody) {
    LocalHttpServer server;
    WebClient client;
    EXPECT_EQ(Fetch(client, WebRequest::Get(server.Url("/missing"))).body, "not here");
}

TEST(WebClientTest, HeaderWithLineBreakIsRefused) {
    LocalHttpServer server;
    WebClient client;
    WebRequest request = WebRequest::Post(server.Url("/echo"), "x");
    // Sent as it stands, this value would end its line and start a second header.
    request.headers.emplace_back("X-Echo", "a\r\nX-Injected: 1");
    const WebResponse response = Fetch(client, request);
    EXPECT_EQ(response.error, WebError::Other);
    EXPECT_EQ(response.statusCode, 0);
}

TEST(WebClientTest, OversizedAnswerFails) {
    LocalHttpServer server;
    WebClient client;
    WebRequest request = WebRequest::Get(server.Url("/hello"));
    // "hello world" has 11 bytes. The body must come back empty, not cut to the first 4.
    request.maxResponseBytes = 4;
    const WebResponse response = Fetch(client, request);
    EXPECT_EQ(response.error, WebError::Other);
    EXPECT_TRUE(response.body.empty());
}

TEST(WebClientTest, CancelledRequestIsAbortedAndNeverCallsBack) {
    LocalHttpServer server;
    WebClient client;
    bool called = false;
    const auto handle =
        client.Send(WebRequest::Get(server.Url("/slow"), 0.0), [&](const WebResponse&) { called = true; });
    // The server never answers /slow, so the wait below can only succeed if the transfer ends
    // without an answer.
    handle->Cancel();
    ASSERT_TRUE(client.WaitUntilFinished(kWaitLimit));
    client.DeliverFinished();
    EXPECT_FALSE(called);
    EXPECT_FALSE(handle->IsDone());
}

TEST(WebClientTest, DestroyingTheClientAbortsARunningRequest) {
    LocalHttpServer server;
    bool called = false;
    {
        WebClient client;
        // The server takes one connection at a time, so /hello may still be queued behind /slow
        // when the client goes. Finished or not, neither callback may run, as nothing polls for
        // results.
        client.Send(WebRequest::Get(server.Url("/slow"), 0.0), [&](const WebResponse&) { called = true; });
        client.Send(WebRequest::Get(server.Url("/hello")), [&](const WebResponse&) { called = true; });
    }
    EXPECT_FALSE(called);
}

TEST(WebClientTest, ReachabilityFollowsTheLastOutcomeUnlessForced) {
    LocalHttpServer server;
    WebClient client;
    // Before any request the client assumes a connection.
    EXPECT_TRUE(client.HasInternet());

    const RefusingPort refusing;
    Fetch(client, WebRequest::Get(refusing.Url()));
    EXPECT_EQ(client.Reachability(), NetworkReachability::NotReachable);

    // A 404 is still an answer from a server, so it counts as reachable.
    Fetch(client, WebRequest::Get(server.Url("/missing")));
    EXPECT_EQ(client.Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    client.SetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_FALSE(client.HasInternet());
    // Clearing the override brings back the last real outcome, which is the 404 above.
    client.SetReachabilityOverride(std::nullopt);
    EXPECT_TRUE(client.HasInternet());
}

} // namespace
