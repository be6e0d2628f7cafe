/*
 * Sends real HTTP requests to a server on the loopback address and checks the reply or the kind of
 * error that comes back. Each test gives the server a handler that plays one behaviour for a
 * connection, then waits for the result while the runtime runs, because replies are delivered on
 * the main thread. The number of connections the server counted tells whether one was reused,
 * replaced or never opened. Failures come as a NetResult without a value, or as a thrown NetError
 * when a coroutine awaits Fetch.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/net/NetService.h"
#include "engine/tasks/Task.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace engine::net {
namespace {

using testing::HttpRequestMessage;
using testing::LoopbackPeer;
using testing::LoopbackServer;
using testing::TestRuntime;

// Answers every request on the connection with what it received.
void Echo(LoopbackPeer& peer) {
    HttpRequestMessage request;
    // Serves one request after another until no more can be read, which keeps the connection open
    // for reuse.
    while (peer.ReadRequest(request)) {
        std::string echoed = std::string(request.method_string()) + " " +
                             std::string(request.target()) + "\n" +
                             std::string(request[boost::beast::http::field::host]) + "\n" +
                             std::string(request["X-Probe"]) + "\n" + request.body();
        peer.WriteResponse(200, echoed);
    }
}

TEST(Http, SendsTheRequestAndDeliversTheReplyOnTheMainThread) {
    TestRuntime rt;
    LoopbackServer server(Echo);
    HttpRequest request = Get(server.Url("http", "/v2/rpc/x?unwrap=1"));
    request.method = "POST";
    request.headers = {{"X-Probe", "seen"}};
    request.body = R"({"a":1})";
    std::thread::id deliveredOn;
    std::optional<NetResult<HttpResponse>> result;
    // The callback writes to locals by reference, so the test must stay in this scope until the
    // reply is in. The thread id is taken inside it, as the calling thread is what is being
    // checked.
    NetOf(rt).Send(request, [&](NetResult<HttpResponse> reply) {
        deliveredOn = std::this_thread::get_id();
        result.emplace(std::move(reply));
    });
    ASSERT_TRUE(rt.RunUntilReal([&] { return result.has_value(); }));
    ASSERT_TRUE(result->Ok()) << result->Error().what();
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_EQ(result->Value().status, 200);
    // The echo gives method and target, host with port, the probe header and the body, one to a
    // line, so a single comparison covers the whole request.
    EXPECT_EQ(result->Value().body, "POST /v2/rpc/x?unwrap=1\n127.0.0.1:" +
                                        std::to_string(server.Port()) + "\nseen\n{\"a\":1}");
    EXPECT_EQ(result->Value().Header("content-type"), "application/json");
}

TEST(Http, KeepsTheConnectionForTheNextRequest) {
    TestRuntime rt;
    LoopbackServer server(Echo);
    // Each request waits for its reply before the next starts. Sent side by side, they could not
    // share one connection in turn.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(SendAndWait(rt, NetOf(rt), Get(server.Url("http"))).Ok());
    EXPECT_EQ(server.Connections(), 1);
}

TEST(Http, AReusedConnectionTheServerDroppedIsReplacedWithoutAFailure) {
    TestRuntime rt;
    // Answers one request with keep-alive, then closes the connection anyway.
    LoopbackServer server([](LoopbackPeer& peer) {
        HttpRequestMessage request;
        if (peer.ReadRequest(request))
            peer.WriteResponse(200, "once");
    });
    ASSERT_TRUE(SendAndWait(rt, NetOf(rt), Get(server.Url("http"))).Ok());
    // Gives the server's close time to arrive, so the second request finds a kept connection that
    // is already dead.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const auto second = SendAndWait(rt, NetOf(rt), Get(server.Url("http")));
    ASSERT_TRUE(second.Ok()) << second.Error().what();
    EXPECT_EQ(second.Value().body, "once");
    // One connection for each request: the second was answered on a new one, and the caller saw no
    // error.
    EXPECT_EQ(server.Connections(), 2);
}

TEST(Http, AServerErrorIsAReplyNotAFailure) {
    TestRuntime rt;
    LoopbackServer server([](LoopbackPeer& peer) {
        HttpRequestMessage request;
        if (peer.ReadRequest(request))
            peer.WriteResponse(500, R"({"code":13,"message":"boom"})");
    });
    const auto result = SendAndWait(rt, NetOf(rt), Get(server.Url("http")));
    // Ok means that a complete reply arrived. Whether the server was content is told by the
    // status, which the caller has to check.
    ASSERT_TRUE(result.Ok());
    EXPECT_EQ(result.Value().status, 500);
    EXPECT_EQ(result.Value().body, R"({"code":13,"message":"boom"})");
}

// One way for a server to misbehave, and the kind of error the client must report for it.
struct FaultCase {
    const char* name;
    std::function<void(LoopbackPeer&)> server;
    NetErrorKind expected;
};

TEST(Http, ServerFaultsEndInTheMatchingError) {
    // Reads the request before the fault, so the client has sent it and the fault falls on the
    // reply.
    const auto afterRequest = [](std::function<void(LoopbackPeer&)> then) {
        return [then](LoopbackPeer& peer) {
            HttpRequestMessage request;
            if (peer.ReadRequest(request))
                then(peer);
        };
    };
    const FaultCase cases[] = {
        {"never answers", afterRequest([](LoopbackPeer&) {
             // Twice the read timeout of 300 ms set below, so the client gives up well before the
             // connection closes.
             std::this_thread::sleep_for(std::chrono::milliseconds(600));
         }),
         NetErrorKind::Timeout},
        {"answers with garbage",
         afterRequest([](LoopbackPeer& peer) { peer.WriteRaw("SSH-2.0-not-http\r\n\r\n"); }),
         NetErrorKind::Protocol},
        {"drops the socket in the body", afterRequest([](LoopbackPeer& peer) {
             // Promises 100 bytes and sends 11, then the handler returns. The short body must be
             // an error and not pass for a complete reply.
             peer.WriteRaw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"objects\":");
         }),
         NetErrorKind::Closed},
        {"closes before answering", afterRequest([](LoopbackPeer&) {}), NetErrorKind::Closed},
        {"sends more than the limit",
         afterRequest([](LoopbackPeer& peer) { peer.WriteResponse(200, std::string(5000, 'x')); }),
         NetErrorKind::TooLarge},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime and server for each case, so a connection broken by one fault cannot carry
        // over into the next.
        TestRuntime rt;
        LoopbackServer server(c.server);
        HttpRequest request = Get(server.Url("http"));
        request.timeouts.read = std::chrono::milliseconds(300);
        // The 5000 byte reply is over this limit, while the other replies stay under it and fail
        // for their own reasons.
        request.maxResponseBytes = 1000;
        const auto result = SendAndWait(rt, NetOf(rt), request);
        ASSERT_FALSE(result.Ok()) << result.Value().status << " " << result.Value().body.size();
        EXPECT_EQ(result.Error().Kind(), c.expected) << result.Error().what();
    }
}

TEST(Http, NoListenerIsAConnectFailure) {
    TestRuntime rt;
    std::string url;
    {
        // Borrows a port that was just in use. The server is gone at the end of the block, so
        // nothing listens there when the request is sent.
        LoopbackServer closed([](LoopbackPeer&) {});
        url = closed.Url("http");
    }
    const auto result = SendAndWait(rt, NetOf(rt), Get(url));
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Kind(), NetErrorKind::Connect);
}

TEST(Http, RequestsThatCannotBeWrittenSafelyAreRefusedUnsent) {
    TestRuntime rt;
    LoopbackServer server(Echo);
    HttpRequest badAddress = Get("ftp://127.0.0.1/");
    HttpRequest injectedHeader = Get(server.Url("http"));
    // The line break would end this header early and turn the rest of the value into a second
    // header.
    injectedHeader.headers = {{"Authorization", "Bearer x\r\nX-Admin: 1"}};
    HttpRequest badMethod = Get(server.Url("http"));
    // The same trick in the method would put a request line of its own ahead of the real one.
    badMethod.method = "GET /other HTTP/1.1\r\n";
    for (const HttpRequest& request : {badAddress, injectedHeader, badMethod}) {
        const auto result = SendAndWait(rt, NetOf(rt), request);
        ASSERT_FALSE(result.Ok());
        EXPECT_EQ(result.Error().Kind(), NetErrorKind::InvalidRequest);
    }
    // No connection at all shows that the requests were refused before anything was sent.
    EXPECT_EQ(server.Connections(), 0);
}

TEST(Http, RequestsAfterStopFailAtOnce) {
    TestRuntime rt;
    LoopbackServer server(Echo);
    // A service of the test's own, so it can be stopped without touching the one that belongs to
    // the runtime.
    NetService net(DispatcherOf(rt));
    net.Stop();
    const auto result = SendAndWait(rt, net, Get(server.Url("http")));
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Kind(), NetErrorKind::Stopped);
}

// Takes the addresses by value, because a coroutine can outlive the temporaries it was called
// with. The scheduler, the service and the two result strings are references and must live until
// the task is done. Only the second fetch is guarded, so a failure of the first leaves the
// coroutine as an exception.
Task<> FetchBoth(TaskScheduler& scheduler, NetService& net, std::string good, std::string bad,
                 std::string& body, std::string& failure) {
    const HttpResponse response = co_await net.Fetch(scheduler, Get(good));
    body = response.body;
    try {
        co_await net.Fetch(scheduler, Get(bad));
    } catch (const NetError& error) {
        failure = std::string(NetErrorKindName(error.Kind()));
    }
}

TEST(Http, FetchIsAwaitedAndThrowsTheFailure) {
    TestRuntime rt;
    LoopbackServer server(Echo);
    // Declared before the task that writes to them, so they are destroyed after it.
    std::string body;
    std::string failure;
    Task<> task =
        FetchBoth(rt.scheduler(), NetOf(rt), server.Url("http", "/a"), "ftp://x/", body, failure);
    ASSERT_TRUE(rt.RunUntilReal([&] { return task.IsDone(); }));
    task.Result();
    EXPECT_TRUE(body.starts_with("GET /a\n"));
    EXPECT_EQ(failure, NetErrorKindName(NetErrorKind::InvalidRequest));
}

}  // namespace
}  // namespace engine::net
