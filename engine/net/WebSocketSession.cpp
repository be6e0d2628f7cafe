#include "engine/net/WebSocketSession.h"

// Boost 1.74's awaitable uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/buffer.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>
#include <type_traits>

#include "engine/net/ErrorMapping.h"
#include "engine/net/HttpConnection.h"
#include "engine/net/IoCore.h"

namespace engine::net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {

using PlainSocket = websocket::stream<beast::tcp_stream>;
using TlsSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

template <class Socket>
class Session final : public WebSocketSession,
                      public std::enable_shared_from_this<Session<Socket>> {
public:
    static constexpr bool kTls = std::is_same_v<Socket, TlsSocket>;

    Session(IoCore& core, Url url, WebSocketRequest request,
            std::shared_ptr<WebSocketMainSide> main)
        : core_(core),
          url_(std::move(url)),
          request_(std::move(request)),
          main_(std::move(main)),
          socket_(MakeSocket(core)),
          idleTimer_(core.Io()) {}

    void Begin() { asio::co_spawn(core_.Io(), Run(this->shared_from_this()), asio::detached); }

    void Send(std::string text) override {
        if (!open_ || closeRequested_)
            return;
        outbox_.push_back(std::move(text));
        StartWriting();
    }

    void Close() override {
        if (closeRequested_)
            return;
        closeRequested_ = true;
        if (!open_) {
            // Still connecting: the pending step fails and Run reports it.
            boost::system::error_code ignored;
            beast::get_lowest_layer(socket_).socket().close(ignored);
            return;
        }
        StartWriting();
    }

private:
    static Socket MakeSocket(IoCore& core) {
        if constexpr (kTls) {
            return Socket(core.Io(), core.Tls());
        } else {
            return Socket(core.Io());
        }
    }

    // Each loop holds the session alive through `self` until it ends.
    asio::awaitable<void> Run(std::shared_ptr<Session> self) {
        try {
            co_await Connect();
        } catch (const NetError& error) {
            Failed(error);
            co_return;
        }
        open_ = true;
        core_.Deliver([main = main_] {
            if (!main->alive)
                return;
            if (main->state == WebSocket::State::Connecting)
                main->state = WebSocket::State::Open;
            main->opened.SetValue();
        });
        if (closeRequested_)
            StartWriting();
        lastHeard_ = std::chrono::steady_clock::now();
        asio::co_spawn(core_.Io(), WatchIdle(self), asio::detached);
        co_await ReadLoop();
    }

    asio::awaitable<void> Connect() {
        boost::system::error_code error;
        auto token = asio::redirect_error(asio::use_awaitable, error);
        const auto deadline = std::chrono::steady_clock::now() + request_.connectTimeout;
        beast::tcp_stream& tcp = beast::get_lowest_layer(socket_);
        co_await ConnectTcp(core_, url_, tcp, deadline);
        ThrowIfClosedMeanwhile();
        if constexpr (kTls) {
            PrepareTls(socket_.next_layer().native_handle(), url_.host);
            tcp.expires_at(deadline);
            co_await socket_.next_layer().async_handshake(asio::ssl::stream_base::client, token);
            if (error) {
                ThrowIfClosedMeanwhile();
                const NetError failure = ToNetError(error, "TLS handshake");
                throw NetError(failure.Kind() == NetErrorKind::Timeout ? NetErrorKind::Timeout
                                                                       : NetErrorKind::Tls,
                               url_.Origin() + ": " + error.message());
            }
        }
        // From here the WebSocket's own timeouts apply, not the stream's.
        tcp.expires_never();
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = std::max(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  deadline - std::chrono::steady_clock::now()),
                                              std::chrono::milliseconds(1));
        // Idleness is watched here rather than by Beast, whose own ping can
        // take the timeout's error so that the read reports something else.
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        socket_.set_option(timeouts);
        socket_.control_callback([this](websocket::frame_type, beast::string_view) {
            lastHeard_ = std::chrono::steady_clock::now();
        });
        socket_.set_option(websocket::stream_base::decorator(
            [headers = request_.headers](websocket::request_type& upgrade) {
                for (const auto& [name, value] : headers)
                    upgrade.set(name, value);
            }));
        socket_.read_message_max(request_.maxIncomingBytes);
        socket_.text(true);
        websocket::response_type response;
        co_await socket_.async_handshake(response, url_.HostHeader(), url_.target, token);
        if (error) {
            ThrowIfClosedMeanwhile();
            if (error == websocket::error::upgrade_declined) {
                const int status = static_cast<int>(response.result_int());
                throw NetError(NetErrorKind::Declined, "HTTP " + std::to_string(status), status);
            }
            throw ToNetError(error, "upgrade");
        }
    }

    void ThrowIfClosedMeanwhile() const {
        if (closeRequested_)
            throw NetError(NetErrorKind::Closed, "closed before it opened");
    }

    // Once our close is asked for, the closing handshake reads on its own: a
    // read started beside a close that waits for the reader can leave both
    // waiting for ever (Boost 1.74), the connection never torn down.
    asio::awaitable<void> ReadLoop() {
        boost::system::error_code error;
        auto token = asio::redirect_error(asio::use_awaitable, error);
        beast::flat_buffer buffer;
        reading_ = true;
        while (!closeRequested_) {
            co_await socket_.async_read(buffer, token);
            if (error)
                break;
            lastHeard_ = std::chrono::steady_clock::now();
            core_.Deliver([main = main_, text = beast::buffers_to_string(buffer.data())]() mutable {
                if (!main->alive || main->state == WebSocket::State::Closed)
                    return;
                // A copy: the handler may destroy the socket, and itself with it.
                if (const auto onMessage = main->events.onMessage)
                    onMessage(std::move(text));
            });
            buffer.consume(buffer.size());
        }
        reading_ = false;
        if (error)
            Ended(error, "read");
    }

    // Tells the main side how the connection ended, once, from whichever
    // loop saw it first. No error: the closing handshake completed.
    void Ended(const boost::system::error_code& error, const char* during) {
        if (!open_)
            return;
        open_ = false;
        idleTimer_.cancel();
        WebSocketClosed closed;
        closed.byUs = closeRequested_;
        if (!error || error == websocket::error::closed) {
            closed.code = static_cast<int>(socket_.reason().code);
            closed.reason = std::string(socket_.reason().reason.c_str());
        } else if (timedOut_) {
            closed.error = NetError(NetErrorKind::Timeout, "nothing heard from the server");
        } else if (!(closeRequested_ && error == asio::error::operation_aborted)) {
            closed.error = ToNetError(error, during);
        }
        core_.Deliver([main = main_, closed = std::move(closed)] {
            if (!main->alive || main->state == WebSocket::State::Closed)
                return;
            main->state = WebSocket::State::Closed;
            if (const auto onClosed = main->events.onClosed)
                onClosed(closed);
        });
    }

    // A ping once half the idle time passed without a word; the socket closes
    // after all of it. Checked every quarter, so the ping always has at least a
    // quarter of the time to be answered.
    asio::awaitable<void> WatchIdle([[maybe_unused]] std::shared_ptr<Session> self) {
        boost::system::error_code error;
        auto token = asio::redirect_error(asio::use_awaitable, error);
        const auto half = request_.idleTimeout / 2;
        while (open_) {
            idleTimer_.expires_after(request_.idleTimeout / 4);
            co_await idleTimer_.async_wait(token);
            if (error || !open_)
                co_return;
            const auto silent = std::chrono::steady_clock::now() - lastHeard_;
            if (silent >= request_.idleTimeout) {
                timedOut_ = true;
                boost::system::error_code ignored;
                beast::get_lowest_layer(socket_).socket().close(ignored);
                co_return;
            }
            const bool pinged = pingSentAt_ > lastHeard_;
            if (silent >= half && !pinged && !closeRequested_) {
                pingSentAt_ = std::chrono::steady_clock::now();
                pingWanted_ = true;
                StartWriting();
            }
        }
    }

    void StartWriting() {
        if (writing_)
            return;
        writing_ = true;
        asio::co_spawn(core_.Io(), WriteLoop(this->shared_from_this()), asio::detached);
    }

    // The only writer: pings, then the queued messages, then the close, one
    // at a time, so that every message asked for before the close goes out
    // before it.
    asio::awaitable<void> WriteLoop([[maybe_unused]] std::shared_ptr<Session> self) {
        boost::system::error_code error;
        auto token = asio::redirect_error(asio::use_awaitable, error);
        while (open_ && !error) {
            if (pingWanted_) {
                pingWanted_ = false;
                co_await socket_.async_ping({}, token);
            } else if (!outbox_.empty()) {
                co_await socket_.async_write(asio::buffer(outbox_.front()), token);
                outbox_.pop_front();
            } else if (closeRequested_) {
                co_await socket_.async_close(websocket::close_code::normal, token);
                if (error) {
                    boost::system::error_code ignored;
                    beast::get_lowest_layer(socket_).socket().close(ignored);
                }
                Ended(error, "close");
                break;
            } else {
                break;
            }
        }
        // A failed write ends the connection: the reader reports it, or here
        // when the reader has already left the reading to the close.
        if (error && !reading_)
            Ended(error, "write");
        outbox_.clear();
        writing_ = false;
    }

    void Failed(const NetError& error) {
        core_.Deliver([main = main_, error] {
            if (!main->alive)
                return;
            main->state = WebSocket::State::Closed;
            main->opened.SetException(std::make_exception_ptr(error));
        });
    }

    IoCore& core_;
    Url url_;
    WebSocketRequest request_;
    std::shared_ptr<WebSocketMainSide> main_;
    Socket socket_;
    asio::steady_timer idleTimer_;
    std::chrono::steady_clock::time_point lastHeard_;  // any frame, control frames included
    std::chrono::steady_clock::time_point pingSentAt_;
    std::deque<std::string> outbox_;  // the front is being written while writing_
    bool open_ = false;
    bool reading_ = false;
    bool writing_ = false;
    bool pingWanted_ = false;
    bool closeRequested_ = false;
    bool timedOut_ = false;
};

}  // namespace

std::shared_ptr<WebSocketSession> WebSocketSession::Start(IoCore& core, Url url,
                                                          WebSocketRequest request,
                                                          std::shared_ptr<WebSocketMainSide> main) {
    if (url.IsSecure()) {
        auto session = std::make_shared<Session<TlsSocket>>(core, std::move(url),
                                                            std::move(request), std::move(main));
        session->Begin();
        return session;
    }
    auto session = std::make_shared<Session<PlainSocket>>(core, std::move(url), std::move(request),
                                                          std::move(main));
    session->Begin();
    return session;
}

}  // namespace engine::net::detail
