#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/Http.h"
#include "engine/net/NetResult.h"
#include "engine/net/WebSocket.h"
#include "engine/tasks/Task.h"

namespace engine {
class MainThreadDispatcher;
class Runtime;
class TaskScheduler;
}  // namespace engine

namespace engine::net {

namespace detail {
class IoCore;
}

// HTTP/1.1 requests and WebSockets, plain or over TLS, on one network thread
// that owns every socket. Call it from the main thread; what comes back comes
// back on the main thread, through the dispatcher, in a later frame.
//
//   HttpRequest request{.method = "POST", .url = "https://example.org/v2/x", .body = "{}"};
//   HttpResponse response = co_await net.Fetch(scheduler, request);  // any status; NetError
//   otherwise
//
// TLS checks the server's certificate against the system's authorities (and
// the extra ones in Options) and its name against the address's host. Idle
// keep-alive connections are reused per origin.
class NetService {
public:
    struct Options {
        // PEM certificates trusted beside the system's: a private authority, a test's own.
        std::vector<std::string> trustedCertificates;
        std::size_t maxIdleConnectionsPerOrigin = 4;
        std::chrono::seconds idleConnectionLifetime{30};
    };

    NetService(std::shared_ptr<MainThreadDispatcher> dispatcher, Options options);
    explicit NetService(std::shared_ptr<MainThreadDispatcher> dispatcher)
        : NetService(std::move(dispatcher), Options{}) {}
    ~NetService();
    NetService(const NetService&) = delete;
    NetService& operator=(const NetService&) = delete;

    // Registers the service with the runtime (after the dispatcher) and stops
    // it at quit; returns the existing one when already installed.
    static NetService& Install(Runtime& runtime, Options options);
    static NetService& Install(Runtime& runtime) { return Install(runtime, Options{}); }

    // The reply of any HTTP status, or the NetError that stopped it, reaches onDone.
    void Send(HttpRequest request, std::function<void(NetResult<HttpResponse>)> onDone);
    // The same, awaited: throws NetError.
    Task<HttpResponse> Fetch(TaskScheduler& scheduler, HttpRequest request);

    std::unique_ptr<WebSocket> OpenWebSocket(WebSocketRequest request, WebSocket::Events events);

    // Stops the network thread; nothing pending is delivered afterwards.
    void Stop();

private:
    std::shared_ptr<detail::IoCore> core_;
};

}  // namespace engine::net
