/*
 * Main-thread handle for a connection whose session runs on the network thread. Calls check and
 * change the state in main_ here, then post an action to the session; the session answers by
 * delivering work that updates main_ and runs the events. The session is held only weakly, so an
 * action posted after it ended does nothing.
 */
#include "engine/net/WebSocket.h"

#include "engine/net/IoCore.h"
#include "engine/net/WebSocketSession.h"

namespace engine::net {

WebSocket::WebSocket(std::shared_ptr<detail::IoCore> core, WebSocketRequest request, Events events)
    : core_(std::move(core)),
      main_(std::make_shared<detail::WebSocketMainSide>()),
      maxOutgoingBytes_(request.maxOutgoingBytes) {
    main_->events = std::move(events);
    auto url = Url::Parse(request.url);
    // A bad address is reported through WaitOpen, not thrown here. slot_ stays null, so nothing is
    // ever posted for this socket.
    if (!url || !url->IsWebSocket()) {
        main_->state = State::Closed;
        main_->opened.SetException(std::make_exception_ptr(
            NetError(NetErrorKind::InvalidRequest,
                     "not a ws or wss address: " + WithoutQuery(request.url))));
        return;
    }
    auto session = std::make_shared<std::weak_ptr<detail::WebSocketSession>>();
    // The session is made on the network thread; the handle learns of it through
    // a shared slot that only that thread writes and reads.
    slot_ = session;
    const bool posted = core_->Post([core = core_.get(), slot = session, url = std::move(*url),
                                     request = std::move(request), main = main_]() mutable {
        *slot = detail::WebSocketSession::Start(*core, std::move(url), std::move(request),
                                                std::move(main));
    });
    if (!posted) {
        main_->state = State::Closed;
        main_->opened.SetException(
            std::make_exception_ptr(NetError(NetErrorKind::Stopped, "the network is shut down")));
    }
}

WebSocket::~WebSocket() {
    // Deliveries already queued share main_ and test this flag before touching the state or the
    // events.
    main_->alive = false;
    // Whatever the events hold is main-thread state; the network thread may
    // hold the main side a little longer.
    main_->events = {};
    if (main_->state != State::Closed)
        PostToSession([](detail::WebSocketSession& session) { session.Close(); });
}

WebSocket::State WebSocket::GetState() const {
    return main_->state;
}

Task<> WebSocket::WaitOpen(TaskScheduler& scheduler) {
    // The copy lives in the coroutine's frame, so the wait doesn't go through this object while
    // suspended.
    const Completion<> opened = main_->opened;
    co_await opened.Wait(scheduler);
}

void WebSocket::Send(std::string text) {
    // Connecting is refused as well, so wait for WaitOpen before the first Send. The state can lag
    // behind the network thread: a session that has just ended drops the text without an error.
    if (main_->state != State::Open)
        throw NetError(NetErrorKind::InvalidRequest, "the socket is not open");
    // A text of exactly the limit passes.
    if (text.size() > maxOutgoingBytes_) {
        throw NetError(NetErrorKind::InvalidRequest, "a message of " + std::to_string(text.size()) +
                                                         " bytes is over the limit of " +
                                                         std::to_string(maxOutgoingBytes_));
    }
    PostToSession([text = std::move(text)](detail::WebSocketSession& session) mutable {
        session.Send(std::move(text));
    });
}

void WebSocket::Close() {
    if (main_->state == State::Closed || main_->state == State::Closing)
        return;
    // Set before the network thread acts, so that a later Send throws at once. If the socket was
    // still connecting, a late success leaves this state alone, since only Connecting turns into
    // Open.
    main_->state = State::Closing;
    PostToSession([](detail::WebSocketSession& session) { session.Close(); });
}

void WebSocket::PostToSession(std::function<void(detail::WebSocketSession&)> action) {
    if (!slot_)
        return;
    core_->Post([slot = slot_, action = std::move(action)] {
        // The lock keeps the session alive while the action runs.
        if (auto session = slot->lock())
            action(*session);
    });
}

}  // namespace engine::net
