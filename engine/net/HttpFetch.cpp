/*
 * Checks HTTP requests and runs them as coroutines on the I/O context. A request should pass
 * ValidateRequest first; StartFetch then spawns Run, which takes a pooled connection or opens one,
 * exchanges the message and hands the connection back if it can be used again. Replies and the
 * failures caught on the way end in one result, which Run passes to the callback through
 * IoCore::Deliver.
 */
#include "engine/net/HttpFetch.h"

// Boost 1.74's awaitable uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/verb.hpp>

#include "engine/net/HttpConnection.h"
#include "engine/net/IoCore.h"

namespace engine::net::detail {

namespace asio = boost::asio;
namespace http = boost::beast::http;

namespace {

// Used for methods and header names: "GET" passes, while "GE T" and the empty string fail. Spaces,
// colons and line breaks are refused, as they would end the name early on the wire.
bool IsToken(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') ||
                        std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
        if (!ok)
            return false;
    }
    return true;
}

// A header value with a line break would let the value start headers of its own.
bool IsFieldValue(std::string_view text) {
    for (char c : text) {
        // Where char is signed, a byte such as 0xE9 is negative and would count as a control
        // character; as unsigned it is 233 and passes.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7f)
            return false;
    }
    return true;
}

// Moves the body out of `request`, whose timeouts and size limit are still needed afterwards.
// Since `set` replaces, a Host given by the caller wins over the url's, and of two headers with
// the same name the last one stays.
http::request<http::string_body> BuildRequest(const Url& url, HttpRequest& request) {
    http::request<http::string_body> message;
    message.method_string(request.method);
    message.target(url.target);
    message.version(11);
    message.set(http::field::host, url.HostHeader());
    for (const auto& [name, value] : request.headers)
        message.set(name, value);
    message.keep_alive(true);
    message.body() = std::move(request.body);
    // Comes after the body is in place, because the length is taken from it: 5 bytes give
    // Content-Length 5.
    message.prepare_payload();
    return message;
}

// The url, request and callback are taken by value, so they live in the coroutine's frame after
// StartFetch has returned. The message is built once and sent unchanged on a second attempt.
asio::awaitable<void> Run(IoCore& core, Url url, HttpRequest request, HttpCallback onDone) {
    const http::request<http::string_body> message = BuildRequest(url, request);
    const std::string origin = url.Origin();
    std::optional<NetResult<HttpResponse>> result;
    try {
        // Runs at most twice. Only attempt 0 may take a pooled connection, so on attempt 1
        // `reused` is false and any failure becomes the result.
        for (int attempt = 0; !result; ++attempt) {
            std::unique_ptr<HttpConnection> connection =
                attempt == 0 ? core.TakeIdle(origin) : nullptr;
            const bool reused = connection != nullptr;
            if (!reused)
                connection = co_await HttpConnection::Open(core, url, request.timeouts);
            auto outcome =
                co_await connection->Exchange(message, request.timeouts, request.maxResponseBytes);
            if (auto* response = std::get_if<HttpResponse>(&outcome)) {
                if (connection->IsReusable())
                    core.GiveIdle(origin, std::move(connection));
                result.emplace(std::move(*response));
                break;
            }
            ExchangeFailure& failure = std::get<ExchangeFailure>(outcome);
            // A kept connection the server closed meanwhile fails at once and
            // unanswered; anything else (a timeout above all) may have been served.
            const bool staleConnection =
                reused && failure.nothingReceived && failure.error.Kind() == NetErrorKind::Closed;
            if (!staleConnection)
                result.emplace(std::move(failure.error));
        }
    } catch (const NetError& error) {
        result.emplace(error);
    } catch (const std::exception& error) {
        result.emplace(NetError(NetErrorKind::Protocol, error.what()));
    }
    // The result is moved into the action because this frame may be gone by the time the callback
    // runs.
    core.Deliver([onDone = std::move(onDone), result = std::move(*result)]() mutable {
        onDone(std::move(result));
    });
}

}  // namespace

std::optional<NetError> ValidateRequest(const HttpRequest& request) {
    const auto url = Url::Parse(request.url);
    if (!url || url->IsWebSocket())
        return NetError(NetErrorKind::InvalidRequest,
                        "not an http or https address: " + WithoutQuery(request.url));
    if (!IsToken(request.method))
        return NetError(NetErrorKind::InvalidRequest, "not a method: " + request.method);
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name) || !IsFieldValue(value))
            return NetError(NetErrorKind::InvalidRequest, "not a header: " + name);
    }
    return std::nullopt;
}

void StartFetch(IoCore& core, HttpRequest request, HttpCallback onDone) {
    // Dereferenced without a test, so the url must be one that ValidateRequest accepted.
    Url url = *Url::Parse(request.url);
    asio::co_spawn(core.Io(), Run(core, std::move(url), std::move(request), std::move(onDone)),
                   asio::detached);
}

}  // namespace engine::net::detail
