#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/Http.h"
#include "engine/net/NetError.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/Task.h"

namespace engine {
class TaskScheduler;
}

namespace engine::net {

namespace detail {
class IoCore;
class WebSocketSession;
struct WebSocketMainSide;
}  // namespace detail

struct WebSocketRequest {
    std::string url;  // ws or wss
    Headers headers;
    // From the start of the connection to the end of the upgrade.
    std::chrono::milliseconds connectTimeout{30'000};
    // Nothing heard for this long closes the socket; a ping goes out at half of it.
    std::chrono::milliseconds idleTimeout{30'000};
    std::size_t maxIncomingBytes = 1024 * 1024;  // a longer message closes the socket
    std::size_t maxOutgoingBytes = 1024 * 1024;  // a longer Send is refused
};

struct WebSocketClosed {
    bool byUs = false;  // Close was called
    int code = 0;       // the close frame's code, 0 when none came
    std::string reason;
    std::optional<NetError> error;  // why it ended without a closing handshake
};

// A WebSocket client connection, used on the main thread. Messages and the
// close reach the events on the main thread, through the dispatcher, in the
// order they arrived; none arrive after the object is destroyed, and
// destroying it closes the connection. The socket itself lives on the network
// thread.
//
//   auto socket = net.OpenWebSocket(request, {.onMessage = ..., .onClosed = ...});
//   co_await socket->WaitOpen(scheduler);   // throws NetError if it never opens
//   socket->Send(R"({"ping":{}})");
class WebSocket {
public:
    enum class State { Connecting, Open, Closing, Closed };

    struct Events {
        std::function<void(std::string message)> onMessage;
        // Once, after the socket was open; a connection that never opened only
        // fails WaitOpen.
        std::function<void(const WebSocketClosed&)> onClosed;
    };

    WebSocket(std::shared_ptr<detail::IoCore> core, WebSocketRequest request, Events events);
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    State GetState() const;
    bool IsOpen() const { return GetState() == State::Open; }
    // Completes once the upgrade succeeded; throws the NetError that stopped it.
    Task<> WaitOpen(TaskScheduler& scheduler);

    // Queues one text message. Throws NetError (InvalidRequest) with nothing
    // sent when the socket is not open or the text is over the outgoing limit.
    void Send(std::string text);
    // Starts the closing handshake; messages the server sends meanwhile may
    // not be delivered. onClosed follows with byUs set.
    void Close();

private:
    void PostToSession(std::function<void(detail::WebSocketSession&)> action);

    std::shared_ptr<detail::IoCore> core_;
    std::shared_ptr<detail::WebSocketMainSide> main_;
    // Filled and read on the network thread only.
    std::shared_ptr<std::weak_ptr<detail::WebSocketSession>> slot_;
    std::size_t maxOutgoingBytes_;
};

}  // namespace engine::net
