/*
 * Sorts the error codes of sockets, TLS, HTTP and WebSocket into the few kinds of NetError. The
 * tests run from single codes to whole categories and the first match wins, so their order is part
 * of the result. What no test claims is settled by the phase.
 */
#include "engine/net/ErrorMapping.h"

// Boost 1.74's awaitable uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/error.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/websocket/error.hpp>

#include <string>

namespace engine::net::detail {

NetError ToNetError(const boost::system::error_code& error, std::string_view phase) {
    namespace asio = boost::asio;
    namespace beast = boost::beast;
    const std::string message = std::string(phase) + ": " + error.message();
    if (error == beast::error::timeout || error == asio::error::timed_out)
        return NetError(NetErrorKind::Timeout, message);
    // These codes belong to the HTTP and WebSocket categories tested further down, so they must be
    // picked out first; otherwise an oversized reply would come out as Protocol instead of
    // TooLarge.
    if (error == beast::http::error::body_limit || error == beast::http::error::header_limit ||
        error == beast::http::error::buffer_overflow ||
        error == beast::websocket::error::message_too_big ||
        error == beast::websocket::error::buffer_overflow)
        return NetError(NetErrorKind::TooLarge, message);
    // The end of the stream is a Closed even in the middle of a message (partial_message). The
    // retry on a fresh connection in HttpFetch depends on this kind.
    if (error == beast::http::error::end_of_stream ||
        error == beast::http::error::partial_message || error == asio::error::eof ||
        error == asio::error::connection_reset || error == asio::error::broken_pipe ||
        error == asio::error::connection_aborted || error == beast::websocket::error::closed ||
        error == asio::ssl::error::stream_truncated)
        return NetError(NetErrorKind::Closed, message);
    if (error.category() == asio::error::get_ssl_category())
        return NetError(NetErrorKind::Tls, message);
    if (error == asio::error::host_not_found || error == asio::error::host_not_found_try_again ||
        error == asio::error::no_data || error.category() == asio::error::get_netdb_category() ||
        error.category() == asio::error::get_addrinfo_category())
        return NetError(NetErrorKind::Resolve, message);
    // A code is made here just to reach its category; which one is used makes no difference. All
    // HTTP and WebSocket errors not picked out above end here.
    if (error.category() ==
            beast::http::make_error_code(beast::http::error::bad_version).category() ||
        error.category() ==
            beast::websocket::make_error_code(beast::websocket::error::bad_http_version).category())
        return NetError(NetErrorKind::Protocol, message);
    // A refused connection, for example, gives Connect in this phase, while the same code under
    // "read" gives Closed.
    if (phase == "connect")
        return NetError(NetErrorKind::Connect, message);
    return NetError(NetErrorKind::Closed, message);
}

}  // namespace engine::net::detail
