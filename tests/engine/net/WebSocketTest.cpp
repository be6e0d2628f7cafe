/*
 * Drives the WebSocket client against scripted Beast servers on loopback, through opening,
 * messages, closing, failures and destruction of the handle. Upgrade wraps a script that runs once
 * the server has accepted the connection, Client opens a socket and records its events, and Open
 * steps frames until the upgrade has succeeded or failed. After that a test steps frames until the
 * recorded state meets a condition. The client's records have no lock, so its events must arrive
 * on the thread stepping the frames, while values written by server scripts use a mutex or an
 * atomic.
 */
#include <gtest/gtest.h>

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/NetService.h"
#include "engine/net/WebSocket.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestRuntime.h"

namespace engine::net {
namespace {

namespace websocket = boost::beast::websocket;
using testing::HttpRequestMessage;
using testing::LoopbackPeer;
using testing::LoopbackServer;
using testing::TestRuntime;
using ServerSocket = websocket::stream<LoopbackServer::Socket&>;

// Accepts the upgrade (answering 401 without the expected Authorization), then
// hands the socket to the script.
std::function<void(LoopbackPeer&)> Upgrade(std::function<void(ServerSocket&)> script) {
    // The script is captured by value, because the returned function outlives the argument.
    return [script](LoopbackPeer& peer) {
        HttpRequestMessage request;
        if (!peer.ReadRequest(request))
            return;
        // Beast gives an empty value for an absent header, so a request with no Authorization is
        // answered with 401 too.
        if (request[boost::beast::http::field::authorization] != "Bearer good") {
            peer.WriteResponse(401, R"({"message":"Auth token invalid"})", false);
            return;
        }
        ServerSocket socket(peer.socket());
        socket.accept(request);
        script(socket);
    };
}

std::string ReadText(ServerSocket& socket) {
    boost::beast::flat_buffer buffer;
    // Waits for one whole message, and throws system_error once the connection has closed or
    // dropped. Beast also answers pings and close frames during a read, so a script that isn't
    // reading answers neither.
    socket.read(buffer);
    return boost::beast::buffers_to_string(buffer.data());
}

void EchoUntilClosed(ServerSocket& socket) {
    // The exception from a failed read or write is the loop's only way out. Swallowing it lets the
    // calling script carry on, for instance to set a flag that the client has gone.
    try {
        for (;;) {
            std::string text = ReadText(socket);
            socket.text(true);
            socket.write(boost::asio::buffer(text));
        }
    } catch (const boost::system::system_error&) {
    }
}

// A client socket with its events recorded.
struct Client {
    std::vector<std::string> messages;
    std::optional<WebSocketClosed> closed;
    // Declared last and so destroyed first, while the members its handlers write to are still
    // alive.
    std::unique_ptr<WebSocket> socket;

    // The handlers hold this, so a Client must stay at the same address for as long as its socket
    // lives. The base request supplies limits and time-outs; its url and headers are overwritten.
    Client(NetService& net, std::string url, std::string authorization = "Bearer good",
           WebSocketRequest base = {}) {
        base.url = std::move(url);
        base.headers = {{"Authorization", std::move(authorization)}};
        socket = net.OpenWebSocket(
            base, {.onMessage = [this](std::string text) { messages.push_back(std::move(text)); },
                   .onClosed = [this](const WebSocketClosed& info) { closed = info; }});
    }
};

// Awaits the upgrade; the failure's text, or empty when it opened.
std::string Open(TestRuntime& rt, Client& client, int* status = nullptr) {
    Task<> opening = client.socket->WaitOpen(rt.scheduler());
    EXPECT_TRUE(rt.RunUntilReal([&] { return opening.IsDone(); }));
    try {
        // Rethrows the reason for a failed open. Only NetError is turned into text, so another
        // exception type would fail the test.
        opening.Result();
        return "";
    } catch (const NetError& error) {
        // Written only on failure, so a caller's initial value survives a successful open.
        if (status != nullptr)
            *status = error.HttpStatus();
        return error.what();
    }
}

TEST(WebSocket, ExchangesTextMessagesInOrder) {
    TestRuntime rt;
    LoopbackServer server(Upgrade(EchoUntilClosed));
    Client client(NetOf(rt), server.Url("ws", "/ws?lang=en"));
    ASSERT_EQ(Open(rt, client), "");
    EXPECT_TRUE(client.socket->IsOpen());
    client.socket->Send(R"({"cid":"1","ping":{}})");
    // Sent without waiting for the first echo, so the order of two messages in flight is tested,
    // along with text outside ASCII.
    client.socket->Send("سلام");
    ASSERT_TRUE(rt.RunUntilReal([&] { return client.messages.size() == 2; }));
    EXPECT_EQ(client.messages[0], R"({"cid":"1","ping":{}})");
    EXPECT_EQ(client.messages[1], "سلام");
}

TEST(WebSocket, ADeclinedUpgradeFailsTheOpenWithItsStatus) {
    TestRuntime rt;
    LoopbackServer server(Upgrade(EchoUntilClosed));
    Client client(NetOf(rt), server.Url("ws", "/ws"), "Bearer expired");
    int status = 0;
    EXPECT_NE(Open(rt, client, &status), "");
    EXPECT_EQ(status, 401);
    EXPECT_EQ(client.socket->GetState(), WebSocket::State::Closed);
    // Sending on a socket that never opened throws at once instead of queueing the message.
    EXPECT_THROW(client.socket->Send("x"), NetError);
    // Gives a stray event a few frames to turn up. A failed open is reported through WaitOpen
    // alone, and onClosed stays silent.
    rt.StepFrames(3);
    EXPECT_FALSE(client.closed.has_value());
}

TEST(WebSocket, TheServersCloseFrameReachesOnClosed) {
    TestRuntime rt;
    LoopbackServer server(Upgrade([](ServerSocket& socket) {
        // Waiting for a message first keeps the close from arriving before the test has seen the
        // socket open.
        ReadText(socket);
        websocket::close_reason reason("bye");
        reason.code = 4000;
        socket.close(reason);
    }));
    Client client(NetOf(rt), server.Url("ws"));
    ASSERT_EQ(Open(rt, client), "");
    client.socket->Send("hello");
    ASSERT_TRUE(rt.RunUntilReal([&] { return client.closed.has_value(); }));
    EXPECT_FALSE(client.closed->byUs);
    EXPECT_EQ(client.closed->code, 4000);
    EXPECT_EQ(client.closed->reason, "bye");
    // An orderly close by the server isn't an error: the code and reason describe it, and error
    // stays empty.
    EXPECT_FALSE(client.closed->error.has_value());
    EXPECT_EQ(client.socket->GetState(), WebSocket::State::Closed);
}

TEST(WebSocket, OurCloseEndsWithTheClosingHandshake) {
    // A quiet server, closed right after the upgrade, and one whose messages
    // are still arriving when the close is asked for: a read is then
    // completing while the close waits.
    struct Case {
        std::function<void(ServerSocket&)> server;
        // True if the server sends on its own, in which case the test waits for a message before
        // it closes.
        bool talks;
    };
    const Case cases[] = {
        {EchoUntilClosed, false},
        {[](ServerSocket& socket) {
             socket.text(true);
             // So many messages make it likely that some are still on their way when the client,
             // having seen the first, asks to close.
             for (int i = 0; i < 200; ++i)
                 socket.write(boost::asio::buffer(std::string("tick")));
             EchoUntilClosed(socket);
         },
         true},
    };
    for (const Case& test : cases) {
        TestRuntime rt;
        LoopbackServer server(Upgrade(test.server));
        Client client(NetOf(rt), server.Url("ws"));
        ASSERT_EQ(Open(rt, client), "");
        if (test.talks) {
            ASSERT_TRUE(rt.RunUntilReal([&] { return !client.messages.empty(); }));
        }
        client.socket->Close();
        // Close only starts the handshake. The state stays Closing until frames are stepped and
        // the end is reported through onClosed.
        EXPECT_EQ(client.socket->GetState(), WebSocket::State::Closing);
        ASSERT_TRUE(rt.RunUntilReal([&] { return client.closed.has_value(); }));
        EXPECT_TRUE(client.closed->byUs);
        // 1000 is the protocol's code for a normal closure.
        EXPECT_EQ(client.closed->code, 1000);
        EXPECT_FALSE(client.closed->error.has_value());
    }
}

TEST(WebSocket, MessagesSentBeforeOurCloseAllGoOutBeforeIt) {
    TestRuntime rt;
    // These are declared before the server, so they outlive the script that refers to them.
    std::mutex mutex;
    std::vector<std::string> received;
    std::atomic<bool> ended{false};
    LoopbackServer server(Upgrade([&](ServerSocket& socket) {
        try {
            for (;;) {
                std::string text = ReadText(socket);
                const std::lock_guard lock(mutex);
                received.push_back(std::move(text));
            }
        } catch (const boost::system::system_error&) {
        }
        // Set after the last message is stored, so once the test sees it the list is complete.
        ended = true;
    }));
    Client client(NetOf(rt), server.Url("ws"));
    ASSERT_EQ(Open(rt, client), "");
    for (const char* text : {"one", "two", "three"})
        client.socket->Send(text);
    client.socket->Close();
    // Waits for the server's end rather than the client's onClosed, because only the server can
    // tell what arrived before the close frame.
    ASSERT_TRUE(rt.RunUntilReal([&] { return ended.load(); }));
    const std::lock_guard lock(mutex);
    EXPECT_EQ(received, (std::vector<std::string>{"one", "two", "three"}));
}

struct DropCase {
    const char* name;
    std::function<void(ServerSocket&)> server;
    // Passed to Client as the base request, so each case can tighten just the limit it tests.
    WebSocketRequest limits;
    NetErrorKind expected;
};

TEST(WebSocket, AConnectionThatEndsBadlyIsReportedOnceWithItsCause) {
    WebSocketRequest smallFrames;
    // Below the 5000 bytes the server will send in one message.
    smallFrames.maxIncomingBytes = 4096;
    WebSocketRequest shortIdle;
    shortIdle.idleTimeout = std::chrono::milliseconds(300);
    const DropCase cases[] = {
        {"the socket drops without a close frame",
         [](ServerSocket& socket) {
             ReadText(socket);
             // Shuts down the TCP socket beneath the WebSocket layer, so no close frame goes out.
             socket.next_layer().shutdown(LoopbackServer::Socket::shutdown_both);
         },
         {},
         NetErrorKind::Closed},
        {"the server sends an over-long frame",
         [](ServerSocket& socket) {
             ReadText(socket);
             socket.text(true);
             socket.write(boost::asio::buffer(std::string(5000, 'x')));
             // Keeps the connection alive, so it is the client's size check that ends it and not
             // the server leaving.
             EchoUntilClosed(socket);
         },
         smallFrames, NetErrorKind::TooLarge},
        {"the server stops answering, pings included",
         [](ServerSocket&) { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); },
         shortIdle, NetErrorKind::Timeout},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime rt;
        LoopbackServer server(Upgrade(c.server));
        Client client(NetOf(rt), server.Url("ws"), "Bearer good", c.limits);
        ASSERT_EQ(Open(rt, client), "");
        // The first two servers wait for this before they misbehave, which keeps the failure from
        // landing during the open.
        client.socket->Send("go");
        ASSERT_TRUE(rt.RunUntilReal([&] { return client.closed.has_value(); }));
        ASSERT_TRUE(client.closed->error.has_value());
        EXPECT_EQ(client.closed->error->Kind(), c.expected) << client.closed->error->what();
        EXPECT_FALSE(client.closed->byUs);
        rt.StepFrames(3);
    }
}

TEST(WebSocket, AQuietServerThatAnswersPingsKeepsTheSocketOpen) {
    TestRuntime rt;
    LoopbackServer server(Upgrade(EchoUntilClosed));
    WebSocketRequest shortIdle;
    // The test watches for 1000 ms, five times this limit, without sending anything. The socket
    // can last that long only if answered pings count as activity.
    shortIdle.idleTimeout = std::chrono::milliseconds(200);
    Client client(NetOf(rt), server.Url("ws"), "Bearer good", shortIdle);
    ASSERT_EQ(Open(rt, client), "");
    // Here running out of time is the success. The text after << is evaluated only on failure,
    // when closed holds a value, so reading it there is valid.
    EXPECT_FALSE(
        rt.RunUntilReal([&] { return client.closed.has_value(); }, std::chrono::milliseconds(1000)))
        << (client.closed->error ? client.closed->error->what() : "clean");
    EXPECT_TRUE(client.socket->IsOpen());
}

TEST(WebSocket, AMessageOverTheOutgoingLimitIsRefusedAndTheSocketStaysOpen) {
    TestRuntime rt;
    LoopbackServer server(Upgrade(EchoUntilClosed));
    WebSocketRequest limits;
    limits.maxOutgoingBytes = 4096;
    Client client(NetOf(rt), server.Url("ws"), "Bearer good", limits);
    ASSERT_EQ(Open(rt, client), "");
    try {
        // One byte over the limit. Send itself throws, so the caller learns of it at once and the
        // connection isn't affected.
        client.socket->Send(std::string(4097, 'x'));
        ADD_FAILURE() << "an over-long message was accepted";
    } catch (const NetError& error) {
        EXPECT_EQ(error.Kind(), NetErrorKind::InvalidRequest);
    }
    // The limit is inclusive, so exactly 4096 bytes go through. The first echo having this size
    // also shows that nothing of the refused message was sent.
    client.socket->Send(std::string(4096, 'y'));
    ASSERT_TRUE(rt.RunUntilReal([&] { return client.messages.size() == 1; }));
    EXPECT_EQ(client.messages[0].size(), 4096u);
    EXPECT_TRUE(client.socket->IsOpen());
}

TEST(WebSocket, NothingIsDeliveredAfterTheHandleIsGone) {
    TestRuntime rt;
    std::atomic<bool> serverSawTheEnd{false};
    LoopbackServer server(Upgrade([&serverSawTheEnd](ServerSocket& socket) {
        ReadText(socket);
        socket.text(true);
        socket.write(boost::asio::buffer(std::string("late")));
        EchoUntilClosed(socket);
        serverSawTheEnd = true;
    }));
    auto client = std::make_unique<Client>(NetOf(rt), server.Url("ws"));
    ASSERT_EQ(Open(rt, *client), "");
    client->socket->Send("go");
    // No frames are stepped during this sleep, so the server's "late" has time to arrive and may
    // be waiting for delivery when the handle goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    client->socket->Send("more");
    client->socket.reset();
    // The events would write into the destroyed Client; ASan watches.
    client.reset();
    // The server's echo loop ends only when its connection does, so this shows that destroying the
    // handle also ends the connection.
    ASSERT_TRUE(rt.RunUntilReal([&] { return serverSawTheEnd.load(); }));
    // Runs whatever was still queued for the main thread, which must not reach the handlers any
    // more.
    rt.StepFrames(5);
}

TEST(WebSocket, AHandlerMayDestroyItsOwnSocket) {
    TestRuntime rt;
    LoopbackServer server(Upgrade([](ServerSocket& socket) {
        ReadText(socket);
        socket.text(true);
        socket.write(boost::asio::buffer(std::string("first")));
        // The second message may already be on its way when the handler for the first destroys the
        // socket, and it must then be dropped.
        socket.write(boost::asio::buffer(std::string("second")));
        ReadText(socket);
    }));
    for (const bool onMessage : {true, false}) {
        std::unique_ptr<WebSocket> socket;
        int calls = 0;
        WebSocketRequest request;
        request.url = server.Url("ws");
        request.headers = {{"Authorization", "Bearer good"}};
        // Destroys the socket from inside its own event, as leaving a match does,
        // and then uses what it holds (enough to live on the heap).
        const std::string tag(64, 'x');
        // The closure owns a copy of tag. If resetting the socket freed the handler while it was
        // still running, reading tag afterwards would touch freed memory. Each run adds 64 / 64 =
        // 1 to calls.
        const auto destroy = [&socket, &calls, tag](auto&&...) {
            socket.reset();
            calls += static_cast<int>(tag.size() / 64);
        };
        WebSocket::Events events;
        if (onMessage) {
            events.onMessage = destroy;
        } else {
            events.onMessage = [](std::string) {};
            events.onClosed = destroy;
        }
        socket = NetOf(rt).OpenWebSocket(request, events);
        Task<> opening = socket->WaitOpen(rt.scheduler());
        ASSERT_TRUE(rt.RunUntilReal([&] { return opening.IsDone(); }));
        socket->Send("go");
        // In the second round our own close sets off onClosed, which then destroys the socket.
        if (!onMessage)
            socket->Close();
        ASSERT_TRUE(rt.RunUntilReal([&] { return socket == nullptr; }));
        rt.StepFrames(5);
        // A count of 2 would mean that an event was delivered after the socket was gone.
        EXPECT_EQ(calls, 1);
    }
}

TEST(WebSocket, AnAddressThatIsNotAWebSocketFailsTheOpen) {
    TestRuntime rt;
    Client client(NetOf(rt), "http://127.0.0.1:1/ws?token=secret");
    // The bad scheme doesn't throw from OpenWebSocket; it comes out of WaitOpen like other
    // failures to open.
    const std::string failure = Open(rt, client);
    EXPECT_NE(failure.find("not a ws or wss address"), std::string::npos);
    // The message may describe the address but must not repeat its query, which can carry a token.
    EXPECT_EQ(failure.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace engine::net
