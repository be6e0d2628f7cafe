/*
 * Carries JSON envelopes over one WebSocket to the game server, as requests with replies, one-way
 * messages and events. Request numbers each envelope with a cid and waits on an entry in pending_;
 * Receive completes that entry when the same cid comes back, and hands envelopes without a cid to
 * the handler registered for their name. Waiting requests also end by timeout, cancellation,
 * closing or destruction. Connect must come before anything is sent.
 */
#include "game/game_server/RealtimeSocket.h"

#include "engine/net/NetService.h"
#include "engine/net/Url.h"
#include "engine/platform/Log.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/game_server/ApiErrors.h"
#include "game/game_server/ReplyJson.h"

namespace game {
namespace {

using nlohmann::json;

constexpr std::string_view kContext = "a realtime message";
// Nothing heard for this long ends the socket; the server pings more often.
constexpr int kIdleSeconds = 30;

// Invalid UTF-8 is replaced rather than thrown on, so one bad character does not stop a message.
std::string Dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

RealtimeSocket::RealtimeSocket(engine::net::NetService& net, engine::TaskScheduler& scheduler,
                               GameServerSettings settings)
    : net_(net), scheduler_(scheduler), settings_(std::move(settings)) {}

RealtimeSocket::~RealtimeSocket() {
    // The socket's callbacks hold this object, so it goes before the members they use. Requests
    // still waiting are then failed, or their callers would wait until the reply timeout.
    socket_.reset();
    for (auto& [cid, reply] : pending_) {
        reply.SetException(std::make_exception_ptr(engine::net::NetError(
            engine::net::NetErrorKind::Closed, "the realtime socket was dropped")));
    }
}

engine::Task<> RealtimeSocket::Connect(ApiSession session, bool appearOnline, int timeoutSeconds,
                                       std::string languageTag) {
    if (const std::string problem = settings_.Problem(); !problem.empty())
        throw engine::net::NetError(engine::net::NetErrorKind::InvalidRequest, problem);
    engine::net::WebSocketRequest request;
    // The token goes in a header rather than the address, which proxies log.
    request.url = settings_.SocketBase() +
                  "/ws?lang=" + engine::net::EncodeQueryValue(languageTag) +
                  "&status=" + (appearOnline ? "true" : "false");
    request.headers = {{"Authorization", "Bearer " + session.token}};
    request.connectTimeout = std::chrono::seconds(timeoutSeconds);
    request.idleTimeout = std::chrono::seconds(kIdleSeconds);
    request.maxOutgoingBytes = kMaxMessageBytes;
    // A completion stays set once the socket has closed, so each connection needs a new one; with
    // the old one a later Close would return at once.
    closed_ = engine::Completion<>();
    socket_ = net_.OpenWebSocket(
        request,
        {.onMessage = [this](std::string text) { Receive(text); },
         .onClosed = [this](const engine::net::WebSocketClosed& closed) { Closed(closed); }});
    auto opening = socket_->WaitOpen(scheduler_);
    co_await std::move(opening);
}

bool RealtimeSocket::IsConnected() const {
    return socket_ != nullptr && socket_->IsOpen();
}

engine::Task<> RealtimeSocket::Close() {
    if (!IsConnected())
        co_return;
    socket_->Close();
    // Waits on a copy, which shares its state with the member, because the close handler may
    // destroy this object during the wait.
    const engine::Completion<> closed = closed_;
    co_await closed.Wait(scheduler_);
}

// Returns the reply's envelope without its cid, so the message still sits under its name, as
// RealtimeMessages::ReadTicket and ReadMatch expect. A refusal by the server arrives as ApiError,
// a lost connection as NetError.
engine::Task<json> RealtimeSocket::Request(std::string name, json body) {
    const std::string cid = std::to_string(nextCid_++);
    json envelope = {{"cid", cid}, {name, std::move(body)}};
    SendEnvelope(envelope);
    // Registered after sending, so a send that throws leaves no entry behind. Nothing is awaited
    // in between, so the coroutine does not give way before the entry exists.
    const engine::Completion<json> reply = pending_[cid];
    engine::CancellationTokenSource timeout;
    timeout.CancelAfter(scheduler_, kReplyTimeoutSeconds, engine::TimeBase::Real);
    try {
        json answer = co_await reply.Wait(scheduler_, timeout.Token());
        co_return answer;
    } catch (const engine::OperationCanceledException&) {
        // With the entry gone, a late answer is only logged by Receive. The same exception serves
        // the timeout and a cancelled caller; the timeout's own source tells them apart, and only
        // the timeout becomes a NetError.
        pending_.erase(cid);
        if (!timeout.IsCancellationRequested())
            throw;
    }
    throw engine::net::NetError(engine::net::NetErrorKind::Timeout,
                                "no reply to '" + name + "' from the game server");
}

// Carries no cid and registers nothing, so the caller gets no answer and no word of a refusal.
void RealtimeSocket::Send(std::string name, json body) {
    json envelope = {{std::move(name), std::move(body)}};
    SendEnvelope(envelope);
}

void RealtimeSocket::SendEnvelope(const json& envelope) {
    if (socket_ == nullptr)
        throw engine::net::NetError(engine::net::NetErrorKind::InvalidRequest,
                                    "the realtime socket is not connected");
    socket_->Send(Dump(envelope));
}

void RealtimeSocket::On(std::string name, EventHandler handler) {
    // One handler per name: registering again replaces the earlier one. Handlers stay in place
    // across connections.
    handlers_[std::move(name)] = std::move(handler);
}

void RealtimeSocket::OnClosed(std::function<void()> handler) {
    onClosed_ = std::move(handler);
}

void RealtimeSocket::Receive(const std::string& text) {
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object, so the check below catches both cases.
    json envelope = json::parse(text, nullptr, false);
    if (!envelope.is_object()) {
        engine::Log::Error("The game server sent a realtime message that is not a JSON object");
        return;
    }
    const auto cid = envelope.find("cid");
    if (cid != envelope.end()) {
        if (!cid->is_string()) {
            engine::Log::Error("The game server sent a realtime reply whose cid is not a text");
            return;
        }
        const auto waiting = pending_.find(cid->get<std::string>());
        if (waiting == pending_.end()) {
            engine::Log::Warning("The game server answered a realtime request nobody waits for");
            return;
        }
        engine::Completion<json> reply = waiting->second;
        // Removed before it is completed, so a second reply with the same cid finds nothing and
        // cannot complete it twice.
        pending_.erase(waiting);
        envelope.erase("cid");
        // The error's fields are checked one by one, so a badly formed error still ends the
        // request, with "refused" and code 0 in place of what is missing.
        if (const auto error = envelope.find("error"); error != envelope.end()) {
            const std::string message =
                error->is_object() && error->contains("message") && (*error)["message"].is_string()
                    ? (*error)["message"].get<std::string>()
                    : "refused";
            const int code = error->is_object() && error->contains("code") &&
                                     (*error)["code"].is_number_integer()
                                 ? (*error)["code"].get<int>()
                                 : 0;
            reply.SetException(std::make_exception_ptr(ApiError(0, code, message)));
            return;
        }
        reply.SetValue(std::move(envelope));
        return;
    }
    // One message per envelope. The handler is copied and called last: it may
    // end the match and with it this socket.
    if (envelope.size() != 1) {
        engine::Log::Error("The game server sent a realtime event that is not one message");
        return;
    }
    const auto message = envelope.begin();
    const auto found = handlers_.find(message.key());
    if (found == handlers_.end() || !found->second)
        return;
    const EventHandler handler = found->second;
    handler(message.value());
}

void RealtimeSocket::Closed(const engine::net::WebSocketClosed& closed) {
    const std::string why = closed.error ? closed.error->what() : "the socket closed";
    std::map<std::string, engine::Completion<json>> waiting;
    // Emptied before any waiter is told, so a request made in response cannot disturb the loop.
    waiting.swap(pending_);
    for (auto& [cid, reply] : waiting) {
        reply.SetException(
            std::make_exception_ptr(engine::net::NetError(engine::net::NetErrorKind::Closed, why)));
    }
    // Releases a waiting Close, and must precede the handler, after which this object may be gone.
    closed_.SetValue();
    // Called last, from a copy: it may destroy this socket.
    if (const auto handler = onClosed_)
        handler();
}

}  // namespace game
