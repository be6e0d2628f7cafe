/*
 * Declares the client that carries typed game-server calls over HTTP, with one private coroutine
 * as the path to the network. A public method takes its arguments by value and answers with typed
 * results, while Call works in raw JSON and hands back a Reply. Nothing here stores a session: the
 * caller passes one to each call that needs it, so a new login does not change calls already under
 * way. The object also hands out realtime sockets through NewSocket.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "game/game_server/GameServerSettings.h"
#include "game/game_server/IGameServerClient.h"

namespace engine {
// A forward declaration is enough, since the class keeps only a reference; code that uses the
// scheduler needs its full header.
class TaskScheduler;
}
namespace engine::net {
class NetService;
}

namespace game {

// The game server's HTTP API over the engine's network: JSON in and out,
// the server key for the login, the session token for everything else.
class GameServerClient final : public IGameServerClient {
public:
    GameServerClient(engine::net::NetService& net, engine::TaskScheduler& scheduler,
                     GameServerSettings settings, engine::net::Timeouts timeouts = {});

    engine::Task<ApiSession> AuthenticateDevice(std::string deviceId) override;
    engine::Task<> UpdateAccount(ApiSession session, std::string username, std::string displayName,
                                 std::string avatarUrl) override;
    engine::Task<std::vector<ApiUser>> GetUsers(ApiSession session,
                                                std::vector<std::string> ids) override;
    engine::Task<std::vector<ApiStorageObject>> ReadStorageObjects(
        ApiSession session, std::vector<StorageObjectId> ids) override;
    engine::Task<std::vector<ApiStorageAck>> WriteStorageObjects(
        ApiSession session, std::vector<StorageWrite> objects) override;
    engine::Task<ApiLeaderboardRecord> WriteLeaderboardRecord(ApiSession session,
                                                              std::string leaderboardId,
                                                              std::int64_t score,
                                                              std::int64_t subscore,
                                                              LeaderboardOperator op) override;
    engine::Task<std::vector<ApiLeaderboardRecord>> ListLeaderboardRecords(
        ApiSession session, std::string leaderboardId, int limit) override;
    engine::Task<std::string> Rpc(ApiSession session, std::string id, std::string payload) override;

    std::unique_ptr<IRealtimeSocket> NewSocket() override;

private:
    // Pairs the parsed body with the one header kept beside it, so a caller that needs the
    // server's time does not have to see the whole HTTP response.
    struct Reply {
        nlohmann::json body;  // an object
        std::string date;     // the reply's Date header
    };

    // One call: status 200 gives the body, any other an ApiError.
    engine::Task<Reply> Call(std::string method, std::string path, std::string authorization,
                             std::optional<nlohmann::json> body, std::string context);

    // Both references are borrowed, so the network service and the scheduler must outlive this
    // client.
    engine::net::NetService& net_;
    engine::TaskScheduler& scheduler_;
    // A copy owned by the client: changing the caller's settings later has no effect here.
    GameServerSettings settings_;
    engine::net::Timeouts timeouts_;
};

}  // namespace game
