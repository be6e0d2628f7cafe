#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/tasks/Completion.h"
#include "game/game_server/GameServerSettings.h"
#include "game/game_server/IRealtimeSocket.h"

namespace engine {
class TaskScheduler;
}
namespace engine::net {
class NetService;
class WebSocket;
struct WebSocketClosed;
}  // namespace engine::net

namespace game {

// The realtime socket over the engine's WebSocket. Replies are matched to
// their request by cid; a request still waiting when the socket closes, or
// after the reply timeout, fails.
class RealtimeSocket final : public IRealtimeSocket {
public:
    // The stock server closes the socket on a message over this; none is sent.
    static constexpr std::size_t kMaxMessageBytes = 4096;
    static constexpr double kReplyTimeoutSeconds = 30;

    RealtimeSocket(engine::net::NetService& net, engine::TaskScheduler& scheduler,
                   GameServerSettings settings);
    ~RealtimeSocket() override;

    engine::Task<> Connect(ApiSession session, bool appearOnline, int timeoutSeconds,
                           std::string languageTag) override;
    bool IsConnected() const override;
    engine::Task<> Close() override;
    engine::Task<nlohmann::json> Request(std::string name, nlohmann::json body) override;
    void Send(std::string name, nlohmann::json body) override;
    void On(std::string name, EventHandler handler) override;
    void OnClosed(std::function<void()> handler) override;

private:
    void SendEnvelope(const nlohmann::json& envelope);
    void Receive(const std::string& text);
    void Closed(const engine::net::WebSocketClosed& closed);

    engine::net::NetService& net_;
    engine::TaskScheduler& scheduler_;
    GameServerSettings settings_;
    // Destroyed first, so none of its events reaches a half-destroyed socket.
    std::map<std::string, engine::Completion<nlohmann::json>> pending_;  // by cid
    std::map<std::string, EventHandler, std::less<>> handlers_;
    std::function<void()> onClosed_;
    engine::Completion<> closed_;
    std::uint64_t nextCid_ = 1;
    std::unique_ptr<engine::net::WebSocket> socket_;
};

}  // namespace game
