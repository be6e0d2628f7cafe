/*
 * Checks the realtime socket's request and reply handling and its lifetime against a scripted
 * loopback server. Connect logs in and opens the socket, after which the tests send envelopes
 * through the handler's Socket and compare the replies, errors or log lines that come back. A
 * script answers each envelope with a list of frames, where an empty list means silence and no
 * value at all means that the connection is dropped. The handler owns the current socket, so tests
 * that look at one after it was closed hold a pointer of their own.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/net/NetError.h"
#include "game/game_server/ApiErrors.h"
#include "tests/game/game_server/FakeServerRig.h"

namespace game {
namespace {

using nlohmann::json;
using testing::FakeServerRig;

// Logs in and connects the realtime socket.
void Connect(FakeServerRig& fake) {
    // The login has to come first, because a realtime connection is refused without a session.
    fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke());
    fake.rig.Await(fake.handler.EnsureRealtimeConnected());
    ASSERT_TRUE(fake.handler.Socket && fake.handler.Socket->IsConnected());
}

// Two requests wait at the same time and are answered in reverse, so matching replies by order of
// arrival would swap their results.
TEST(RealtimeSocket, RepliesFindTheirRequestByCidWhateverTheirOrder) {
    FakeServerRig fake;
    // Holds the first request and answers both once the second arrives, last first.
    std::vector<json> held;
    fake.server.ScriptSocket(
        [&held](const json& envelope) -> std::optional<std::vector<std::string>> {
            held.push_back(envelope);
            // An empty list keeps the first request waiting with the socket still open.
            if (held.size() < 2)
                return std::vector<std::string>{};
            std::vector<std::string> frames;
            for (auto it = held.rbegin(); it != held.rend(); ++it) {
                const std::string name = it->contains("rpc") ? "rpc" : "status";
                // Each reply carries the cid of its own request and echoes its id, for example an
                // echo of "second" under "status", so a mix-up would show in the compared value.
                frames.push_back(
                    json{{"cid", (*it)["cid"]}, {name, {{"echo", (*it)[name]["id"]}}}}.dump());
            }
            return frames;
        });
    Connect(fake);
    const std::shared_ptr<IRealtimeSocket> socket = fake.handler.Socket;
    // Both requests must be started before the first is awaited. The server stays silent until it
    // has two, so awaiting them one by one would never get an answer.
    engine::Task<json> first = socket->Request("rpc", {{"id", "first"}});
    engine::Task<json> second = socket->Request("status", {{"id", "second"}});
    // The expected value has no cid: it serves to find the request and is taken out of the result.
    EXPECT_EQ(fake.rig.Await(std::move(first)), (json{{"rpc", {{"echo", "first"}}}}));
    EXPECT_EQ(fake.rig.Await(std::move(second)), (json{{"status", {{"echo", "second"}}}}));
}

TEST(RealtimeSocket, AnErrorEnvelopeFailsItsRequestAndTheSocketGoesOn) {
    FakeServerRig fake;
    fake.server.ScriptSocket([](const json& envelope) -> std::optional<std::vector<std::string>> {
        if (envelope.contains("rpc"))
            return std::vector<std::string>{
                json{{"cid", envelope["cid"]},
                     {"error", {{"code", 5}, {"message", "RPC function not found"}}}}
                    .dump()};
        // Three frames answer any other request: the proper reply, a text that is not JSON, and a
        // reply with a cid that no request is waiting on.
        return std::vector<std::string>{json{{"cid", envelope["cid"]}}.dump(), "not json",
                                        R"({"cid":"999"})"};
    });
    Connect(fake);
    const std::shared_ptr<IRealtimeSocket> socket = fake.handler.Socket;
    // A try block and not EXPECT_THROW, since the server's code and message must both survive into
    // the exception.
    try {
        fake.rig.Await(socket->Request("rpc", {{"id", "nope"}}));
        ADD_FAILURE() << "no error";
    } catch (const ApiError& error) {
        EXPECT_EQ(error.Code(), 5);
        EXPECT_STREQ(error.what(), "RPC function not found");
    }
    // Garbage and replies nobody waits for are dropped with a log line.
    engine::LogCapture log;
    // The reply holds nothing but its cid, so what is left is an empty object.
    EXPECT_EQ(fake.rig.Await(socket->Request("ping", json::object())), json::object());
    // The stray frames follow the reply and may be handled after the request has completed, so
    // their two log lines are given up to two seconds.
    fake.rig.rt.RunUntilReal([&] { return log.Lines().size() >= 2; }, std::chrono::seconds(2));
    EXPECT_TRUE(log.Contains("not a JSON object"));
    EXPECT_TRUE(socket->IsConnected());
}

// A request that is still waiting when the connection drops must fail with an error, or its caller
// would wait forever.
TEST(RealtimeSocket, ADroppedSocketFailsWhatWaitsAndForgetsTheSocket) {
    FakeServerRig fake;
    fake.server.ScriptSocket([](const json&) { return std::optional<std::vector<std::string>>(); });
    Connect(fake);
    // Only the handler holds the socket, so it goes from inside its own closed event.
    const std::weak_ptr<IRealtimeSocket> watched = fake.handler.Socket;
    engine::Task<json> waiting = fake.handler.Socket->Request("rpc", {{"id", "x"}});
    EXPECT_THROW(fake.rig.Await(std::move(waiting)), engine::net::NetError);
    EXPECT_TRUE(fake.rig.rt.RunUntilReal([&] { return fake.handler.Socket == nullptr; }));
    EXPECT_TRUE(watched.expired());
}

TEST(RealtimeSocket, AnEnvelopeOverTheServersLimitIsNeverSent) {
    FakeServerRig fake;
    int received = 0;
    fake.server.ScriptSocket(
        [&received](const json& envelope) -> std::optional<std::vector<std::string>> {
            // Counts what really reaches the server; at the end only the short request may have.
            ++received;
            return std::vector<std::string>{json{{"cid", envelope["cid"]}}.dump()};
        });
    Connect(fake);
    const std::shared_ptr<IRealtimeSocket> socket = fake.handler.Socket;
    // 5000 characters exceed the 4096-byte limit on their own, whatever the envelope adds.
    const std::string longLine(5000, 'x');
    // Send throws straight from the call, whereas Request reports the same error when its task is
    // awaited.
    EXPECT_THROW(socket->Send("match_data_send", {{"data", longLine}}), engine::net::NetError);
    EXPECT_THROW(fake.rig.Await(socket->Request("rpc", {{"payload", longLine}})),
                 engine::net::NetError);
    // Refusing a long envelope must leave the socket open and usable for the next request.
    EXPECT_EQ(fake.rig.Await(socket->Request("rpc", {{"payload", "short"}})), json::object());
    EXPECT_EQ(received, 1);
}

TEST(RealtimeSocket, EnsureConnectedKeepsAnOpenSocketAndReplacesAClosedOne) {
    FakeServerRig fake;
    Connect(fake);
    // Holding the old socket also keeps its address from being reused, so the later comparison
    // really tells the two sockets apart.
    const std::shared_ptr<IRealtimeSocket> first = fake.handler.Socket;
    fake.rig.Await(fake.handler.EnsureRealtimeConnected());
    EXPECT_EQ(fake.handler.Socket, first);

    fake.rig.Await(fake.rig.Get<LeaveMatchAndCloseSocket>().Invoke());
    EXPECT_EQ(fake.handler.Socket, nullptr);
    EXPECT_FALSE(first->IsConnected());
    // Leaving again finds nothing and still completes.
    fake.rig.Await(fake.rig.Get<LeaveMatchAndCloseSocket>().Invoke());
    fake.rig.Await(fake.handler.EnsureRealtimeConnected());
    ASSERT_NE(fake.handler.Socket, nullptr);
    EXPECT_NE(fake.handler.Socket, first);
    EXPECT_TRUE(fake.handler.Socket->IsConnected());
}

TEST(RealtimeSocket, NoSessionNoSocket) {
    FakeServerRig fake;
    EXPECT_THROW(fake.rig.Await(fake.handler.RealtimeConnect()), NoSessionError);
    // The refused login still completes without throwing, but it leaves no session behind, so the
    // connection attempt must fail just as it did before any login.
    fake.server.Answer("/v2/account/authenticate/device", 401, R"({"code":16,"message":"no"})");
    fake.rig.Await(fake.rig.Get<ServerConnectorExternalService>().Invoke());
    EXPECT_THROW(fake.rig.Await(fake.handler.RealtimeConnect()), NoSessionError);
}

}  // namespace
}  // namespace game
