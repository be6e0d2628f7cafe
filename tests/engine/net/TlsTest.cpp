/*
 * Runs real TLS handshakes over loopback between NetService and a Boost.Asio server, to check
 * which certificates the client accepts. SecureServer answers both HTTPS and secure WebSocket
 * clients, and SecureNet builds a client that either trusts its certificate or trusts none. Trust
 * comes from giving the client the same PEM text that the server presents. The tests step the
 * frames of a TestRuntime until the reply or event has arrived.
 */
#include <gtest/gtest.h>

#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <string>

#include "engine/net/NetService.h"
#include "tests/engine/net/NetTestSupport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestCertificate.h"
#include "tests/support/TestRuntime.h"

namespace engine::net {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using testing::HttpRequestMessage;
using testing::HttpResponseMessage;
using testing::LoopbackPeer;
using testing::LoopbackServer;
using testing::TestCertificate;
using testing::TestRuntime;
using TlsSocket = asio::ssl::stream<LoopbackServer::Socket&>;

// One certificate for the whole program: making a key takes a moment.
const TestCertificate& Certificate() {
    // The tests connect both by name and by address, and each needs its own matching entry in the
    // certificate. The function-local static is built once, even if two threads reach it together.
    static const TestCertificate certificate = TestCertificate::Make({"localhost"}, {"127.0.0.1"});
    return certificate;
}

// Answers HTTPS requests with "secure " + the target, or upgrades to an echoing WebSocket.
void SecureServer(LoopbackPeer& peer) {
    const auto context =
        testing::ServerTlsContext(Certificate().certificatePem, Certificate().privateKeyPem);
    // The stream refers to the peer's socket without owning it, so the peer must outlive it.
    TlsSocket tls(peer.socket(), *context);
    boost::system::error_code error;
    tls.handshake(asio::ssl::stream_base::server, error);
    // A client that refuses the certificate breaks off the handshake, which shows up here as an
    // error. The script just returns, because the test judges the client's result.
    if (error)
        return;
    boost::beast::flat_buffer buffer;
    HttpRequestMessage request;
    // A WebSocket upgrade starts as an ordinary HTTP request, so reading one first lets the same
    // server choose between the two protocols.
    http::read(tls, buffer, request, error);
    if (error)
        return;
    if (websocket::is_upgrade(request)) {
        websocket::stream<TlsSocket&> socket(tls);
        // The request is already off the stream, so it has to be passed in; a plain accept would
        // wait for another one.
        socket.accept(request, error);
        boost::beast::flat_buffer frames;
        while (!error) {
            socket.read(frames, error);
            if (error)
                break;
            socket.text(true);
            socket.write(frames.data(), error);
            // Without this the next read would append to the old bytes, and the echo would repeat
            // earlier messages.
            frames.consume(frames.size());
        }
        return;
    }
    HttpResponseMessage response{http::status::ok, 11};
    response.body() = "secure " + std::string(request.target());
    response.keep_alive(false);
    // Sets Content-Length from the body, so it has to come after the body is filled in.
    response.prepare_payload();
    http::write(tls, response, error);
}

struct SecureNet {
    explicit SecureNet(TestRuntime& rt, bool trusted = true)
        : net(DispatcherOf(rt),
              NetService::Options{trusted ? std::vector<std::string>{Certificate().certificatePem}
                                          : std::vector<std::string>{}}) {}
    NetService net;
};

TEST(Tls, HttpsRequestsReachAServerWithATrustedCertificate) {
    TestRuntime rt;
    LoopbackServer server(SecureServer);
    SecureNet secure(rt);
    for (const std::string host : {"127.0.0.1", "localhost"}) {
        SCOPED_TRACE(host);
        const auto result = SendAndWait(
            rt, secure.net,
            Get("https://" + host + ":" + std::to_string(server.Port()) + "/v2/storage"));
        ASSERT_TRUE(result.Ok()) << result.Error().what();
        EXPECT_EQ(result.Value().body, "secure /v2/storage");
    }
}

TEST(Tls, AnUntrustedCertificateIsRefused) {
    TestRuntime rt;
    LoopbackServer server(SecureServer);
    SecureNet untrusting(rt, false);
    const auto result = SendAndWait(rt, untrusting.net, Get(server.Url("https")));
    // The server is the same as in the test that succeeds and only the trust list is empty, so the
    // refusal comes from checking the certificate.
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Kind(), NetErrorKind::Tls);
}

TEST(Tls, ACertificateForAnotherNameIsRefused) {
    TestRuntime rt;
    static const TestCertificate other = TestCertificate::Make({"game.example"}, {});
    LoopbackServer server([](LoopbackPeer& peer) {
        const auto context = testing::ServerTlsContext(other.certificatePem, other.privateKeyPem);
        TlsSocket tls(peer.socket(), *context);
        boost::system::error_code ignored;
        tls.handshake(asio::ssl::stream_base::server, ignored);
    });
    // The client trusts this very certificate, which leaves the name as the only thing wrong: it
    // is made for "game.example" and lists no addresses.
    NetService net(DispatcherOf(rt), NetService::Options{{other.certificatePem}});
    const auto result = SendAndWait(rt, net, Get(server.Url("https")));
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.Error().Kind(), NetErrorKind::Tls);
}

TEST(Tls, SecureWebSocketsExchangeMessages) {
    TestRuntime rt;
    LoopbackServer server(SecureServer);
    SecureNet secure(rt);
    WebSocketRequest request;
    request.url = server.Url("wss", "/ws");
    std::vector<std::string> messages;
    auto socket = secure.net.OpenWebSocket(
        request, {.onMessage = [&messages](std::string text) { messages.push_back(text); }});
    Task<> opening = socket->WaitOpen(rt.scheduler());
    ASSERT_TRUE(rt.RunUntilReal([&] { return opening.IsDone(); }));
    // Throws if the open failed, so the test stops before it sends on a socket that never opened.
    opening.Result();
    socket->Send("over tls");
    ASSERT_TRUE(rt.RunUntilReal([&] { return !messages.empty(); }));
    EXPECT_EQ(messages[0], "over tls");
}

}  // namespace
}  // namespace engine::net
