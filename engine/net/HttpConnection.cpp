/*
 * Opens HTTP connections, plain or TLS, and runs one request and reply at a time over them. Open
 * resolves, connects and, for a secure url, shakes hands, all against a single deadline; Exchange
 * then writes the request and reads the reply with a limit for each. Failures to open are thrown,
 * while failures of an exchange are returned with a note on whether any reply byte came. The
 * buffer and the reusable flag stay with the connection between exchanges.
 */
#include "engine/net/HttpConnection.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

// Boost 1.74's awaitable uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl/stream_base.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include "engine/net/ErrorMapping.h"
#include "engine/net/IoCore.h"

namespace engine::net::detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// `tcp` is the socket layer beneath `stream`, or the same object on a plain connection; the time
// limits are set there because that layer carries them. The arguments are references held across
// suspensions, so the caller keeps them alive until the coroutine ends.
template <class Stream>
asio::awaitable<std::variant<HttpResponse, ExchangeFailure>> ExchangeOn(
    Stream& stream, beast::tcp_stream& tcp, beast::flat_buffer& buffer,
    const http::request<http::string_body>& request, const Timeouts& timeouts,
    std::size_t maxResponseBytes, bool& reusable) {
    boost::system::error_code error;
    auto token = asio::redirect_error(asio::use_awaitable, error);
    // Cleared first, so that each early return below leaves the connection marked as unfit for the
    // pool.
    reusable = false;

    tcp.expires_after(timeouts.write);
    co_await http::async_write(stream, request, token);
    // No reply has been read at this point, so a failed write counts as nothing received.
    if (error)
        co_return ExchangeFailure(ToNetError(error, "write"), true);

    http::response_parser<http::string_body> parser;
    parser.body_limit(maxResponseBytes);
    // Set once for both reads: with the default of 15 seconds, a header that takes 5 leaves 10 for
    // the body.
    tcp.expires_after(timeouts.read);
    // The header first: Beast 1.74 misses the body limit when a whole reply
    // arrives in one read, and a declared length over it need not be read at all.
    co_await http::async_read_header(stream, buffer, parser, token);
    if (!error)
        co_await http::async_read(stream, buffer, parser, token);
    tcp.expires_never();
    // got_some turns true with the first byte parsed. A connection closed before that may be
    // retried by the caller; one cut off halfway through the reply may not.
    if (error)
        co_return ExchangeFailure(ToNetError(error, "read"), !parser.got_some());
    if (parser.get().body().size() > maxResponseBytes)
        co_return ExchangeFailure(NetError(NetErrorKind::TooLarge, "read: body over the limit"),
                                  false);

    // A reference into the parser, so the body can be moved out instead of copied. keep_alive
    // below looks only at the version and header fields, which the move leaves intact.
    http::response<http::string_body>& message = parser.get();
    HttpResponse response;
    response.status = static_cast<int>(message.result_int());
    for (const auto& field : message)
        response.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    response.body = std::move(message.body());
    // Bytes beyond the reply would be read as the start of the next one.
    reusable = message.keep_alive() && buffer.size() == 0;
    co_return response;
}

}  // namespace

// Must run before the handshake, which sends the SNI name and checks the certificate against the
// host. A host that parses as an IP address takes the other branch, since SNI carries names only
// and an address is matched against the certificate's IP entries.
void PrepareTls(SSL* ssl, const std::string& host) {
    boost::system::error_code notAnAddress;
    asio::ip::make_address(host, notAnAddress);
    if (notAnAddress) {
        SSL_set_tlsext_host_name(ssl, host.c_str());
        // A wildcard must fill its whole label: "*.host" can match, "w*.host" cannot.
        SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        SSL_set1_host(ssl, host.c_str());
    } else {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str());
    }
}

// A literal address skips the resolver and becomes the single endpoint; a name may give several,
// which are tried in turn. The deadline is a point in time, so what resolving uses up is no longer
// there for connecting.
asio::awaitable<void> ConnectTcp(IoCore& core, const Url& url, beast::tcp_stream& stream,
                                 std::chrono::steady_clock::time_point deadline) {
    boost::system::error_code error;
    auto token = asio::redirect_error(asio::use_awaitable, error);

    std::vector<tcp::endpoint> endpoints;
    const asio::ip::address address = asio::ip::make_address(url.host, error);
    if (!error) {
        endpoints.emplace_back(address, url.port);
    } else {
        error = {};
        // The resolver cannot time out by itself: a timer cancels it.
        auto resolver = std::make_shared<tcp::resolver>(core.Io());
        asio::steady_timer timer(core.Io());
        timer.expires_at(deadline);
        // The wait holds the resolver weakly, so a timer handler that runs after the lookup is
        // over finds nothing to cancel. When the timer is destroyed first, `waited` carries an
        // error and the handler does nothing.
        timer.async_wait([weak = std::weak_ptr<tcp::resolver>(resolver)](
                             const boost::system::error_code& waited) {
            if (!waited) {
                if (auto alive = weak.lock())
                    alive->cancel();
            }
        });
        const auto results =
            co_await resolver->async_resolve(url.host, std::to_string(url.port), token);
        // Only the timer cancels this lookup, so an aborted one means that the deadline passed.
        if (error == asio::error::operation_aborted)
            throw NetError(NetErrorKind::Timeout, "resolving " + url.host);
        if (error)
            throw NetError(NetErrorKind::Resolve, url.host + ": " + error.message());
        for (const auto& entry : results)
            endpoints.push_back(entry.endpoint());
    }

    stream.expires_at(deadline);
    co_await stream.async_connect(endpoints, token);
    if (error) {
        // The mapping is used just to tell a timeout apart. Any other kind becomes Connect, so a
        // reset while connecting, which maps to Closed, is still reported as a failure to connect.
        NetError failure = ToNetError(error, "connect");
        throw NetError(
            failure.Kind() == NetErrorKind::Timeout ? NetErrorKind::Timeout : NetErrorKind::Connect,
            url.Origin() + ": " + error.message());
    }
    stream.expires_never();
    // Requests are small and answered at once; waiting to fill a segment only delays them.
    stream.socket().set_option(tcp::no_delay(true), error);
}

// With the default limit of 10 seconds, 4 spent resolving and connecting leave 6 for the
// handshake.
asio::awaitable<std::unique_ptr<HttpConnection>> HttpConnection::Open(IoCore& core, const Url& url,
                                                                      const Timeouts& timeouts) {
    const auto deadline = std::chrono::steady_clock::now() + timeouts.connect;
    if (!url.IsSecure()) {
        beast::tcp_stream tcp(core.Io());
        co_await ConnectTcp(core, url, tcp, deadline);
        co_return std::make_unique<HttpConnection>(std::move(tcp));
    }

    TlsStream tls(core.Io(), core.Tls());
    co_await ConnectTcp(core, url, beast::get_lowest_layer(tls), deadline);
    PrepareTls(tls.native_handle(), url.host);
    boost::system::error_code error;
    // ConnectTcp removed the expiry when it finished, so the same deadline has to be set again for
    // the handshake.
    beast::get_lowest_layer(tls).expires_at(deadline);
    co_await tls.async_handshake(asio::ssl::stream_base::client,
                                 asio::redirect_error(asio::use_awaitable, error));
    beast::get_lowest_layer(tls).expires_never();
    if (error) {
        NetError failure = ToNetError(error, "TLS handshake");
        throw NetError(
            failure.Kind() == NetErrorKind::Timeout ? NetErrorKind::Timeout : NetErrorKind::Tls,
            url.Origin() + ": " + error.message());
    }
    co_return std::make_unique<HttpConnection>(std::move(tls));
}

// Gives the socket layer whichever kind of stream is held, so time limits are set the same way for
// both.
beast::tcp_stream& HttpConnection::Tcp() {
    if (auto* tls = std::get_if<TlsStream>(&stream_))
        return beast::get_lowest_layer(*tls);
    return std::get<beast::tcp_stream>(stream_);
}

// Picks the stream type once and hands buffer_ and reusable_ on by reference; the connection must
// therefore outlive the exchange.
asio::awaitable<std::variant<HttpResponse, ExchangeFailure>> HttpConnection::Exchange(
    const http::request<http::string_body>& request, const Timeouts& timeouts,
    std::size_t maxResponseBytes) {
    if (auto* tls = std::get_if<TlsStream>(&stream_)) {
        co_return co_await ExchangeOn(*tls, Tcp(), buffer_, request, timeouts, maxResponseBytes,
                                      reusable_);
    }
    co_return co_await ExchangeOn(std::get<beast::tcp_stream>(stream_), Tcp(), buffer_, request,
                                  timeouts, maxResponseBytes, reusable_);
}

}  // namespace engine::net::detail
