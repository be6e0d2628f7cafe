#pragma once

// Boost 1.74's awaitable uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <memory>
#include <variant>

#include "engine/net/Http.h"
#include "engine/net/NetError.h"
#include "engine/net/Url.h"

namespace engine::net::detail {

class IoCore;

// The result of a failed exchange: whether the server may never have seen the
// request, which is when a reused keep-alive connection may be retried on a new one.
struct ExchangeFailure {
    ExchangeFailure(NetError error, bool nothingReceived)
        : error(std::move(error)), nothingReceived(nothingReceived) {}
    NetError error;
    bool nothingReceived;
};

// One HTTP/1.1 connection, plain or TLS, owned by one exchange at a time and
// otherwise idle in the core's pool. I/O thread only.
class HttpConnection {
public:
    using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

    explicit HttpConnection(boost::beast::tcp_stream stream) : stream_(std::move(stream)) {}
    explicit HttpConnection(TlsStream stream) : stream_(std::move(stream)) {}

    // Throws NetError.
    static boost::asio::awaitable<std::unique_ptr<HttpConnection>> Open(IoCore& core,
                                                                        const Url& url,
                                                                        const Timeouts& timeouts);

    // The reply, or the failure; never throws.
    boost::asio::awaitable<std::variant<HttpResponse, ExchangeFailure>> Exchange(
        const boost::beast::http::request<boost::beast::http::string_body>& request,
        const Timeouts& timeouts, std::size_t maxResponseBytes);

    // The last reply was complete and the server keeps the connection open.
    bool IsReusable() const { return reusable_; }

private:
    boost::beast::tcp_stream& Tcp();

    std::variant<boost::beast::tcp_stream, TlsStream> stream_;
    boost::beast::flat_buffer buffer_;
    bool reusable_ = false;
};

// Connects stream to the url's host (resolving it when it is a name) by the
// deadline; throws NetError.
boost::asio::awaitable<void> ConnectTcp(IoCore& core, const Url& url,
                                        boost::beast::tcp_stream& stream,
                                        std::chrono::steady_clock::time_point deadline);
// Sets the name the server's certificate must carry (and SNI) on a new TLS stream.
void PrepareTls(SSL* ssl, const std::string& host);

}  // namespace engine::net::detail
