#pragma once

#include <memory>
#include <string>

#include "engine/net/Url.h"
#include "engine/net/WebSocket.h"

namespace engine::net::detail {

class IoCore;

// What the main thread knows of a socket; touched on the main thread only.
struct WebSocketMainSide {
    WebSocket::State state = WebSocket::State::Connecting;
    WebSocket::Events events;
    Completion<> opened;
    bool alive = true;  // false once the handle is gone: nothing more is delivered
};

// The network thread's side of one socket: the stream, the outgoing queue and
// the read loop. Everything it learns goes to the main side through the core.
class WebSocketSession {
public:
    virtual ~WebSocketSession() = default;

    // I/O thread. Kept alive by its own loops; the handle holds it weakly.
    static std::shared_ptr<WebSocketSession> Start(IoCore& core, Url url, WebSocketRequest request,
                                                   std::shared_ptr<WebSocketMainSide> main);

    virtual void Send(std::string text) = 0;
    virtual void Close() = 0;
};

}  // namespace engine::net::detail
