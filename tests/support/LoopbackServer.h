#pragma once

// Boost 1.74's awaitable uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine::testing {

using HttpRequestMessage = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponseMessage = boost::beast::http::response<boost::beast::http::string_body>;

// One accepted connection, as a handler sees it: blocking reads and writes.
class LoopbackPeer {
public:
    using Socket = boost::asio::ip::tcp::socket;

    explicit LoopbackPeer(Socket& socket) : socket_(socket) {}

    Socket& socket() { return socket_; }
    // False when the peer closed or sent no HTTP.
    bool ReadRequest(HttpRequestMessage& request);
    // Sets Content-Length and keep-alive.
    void WriteResponse(int status, std::string body, bool keepAlive = true);
    // Bytes as they are, for replies that are not HTTP.
    void WriteRaw(std::string_view bytes);

private:
    Socket& socket_;
    boost::beast::flat_buffer buffer_;  // what was read beyond the last request
};

// A TCP server on 127.0.0.1 at a free port, for tests that need a peer that
// misbehaves on purpose. Each connection runs the handler on a thread of its
// own with blocking I/O; when the handler returns, the connection closes.
// Destruction stops accepting, shuts every open connection down (so blocked
// reads return) and joins the threads.
class LoopbackServer {
public:
    using Socket = boost::asio::ip::tcp::socket;
    using Handler = std::function<void(LoopbackPeer&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t Port() const { return port_; }
    // "scheme://127.0.0.1:port" + target.
    std::string Url(std::string_view scheme, std::string_view target = "/") const;
    // Connections accepted so far.
    int Connections() const { return connections_; }

private:
    void Accept();

    Handler handler_;
    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::uint16_t port_ = 0;
    std::atomic<int> connections_{0};
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<int> openDescriptors_;
    std::vector<std::thread> threads_;
    std::thread acceptThread_;
};

// A TLS context for a server presenting the certificate with its key (PEM).
std::shared_ptr<boost::asio::ssl::context> ServerTlsContext(const std::string& certificatePem,
                                                            const std::string& privateKeyPem);

}  // namespace engine::testing
