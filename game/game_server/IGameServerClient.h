#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/game_server/ApiTypes.h"
#include "game/game_server/IRealtimeSocket.h"

namespace game {

// The game server's calls that the game uses, typed. Each completes on the
// main thread; a refusal throws ApiError, an unusable reply ReplyError, a
// network failure engine::net::NetError. Sessions are taken by value: a login
// may replace the caller's while a call is under way.
class IGameServerClient {
public:
    virtual ~IGameServerClient() = default;

    // Logs the device in, making its account when there is none.
    virtual engine::Task<ApiSession> AuthenticateDevice(std::string deviceId) = 0;
    virtual engine::Task<> UpdateAccount(ApiSession session, std::string username,
                                         std::string displayName, std::string avatarUrl) = 0;
    // The accounts found, in the server's order; unknown ids are left out.
    virtual engine::Task<std::vector<ApiUser>> GetUsers(ApiSession session,
                                                        std::vector<std::string> ids) = 0;
    // The objects found; those missing or not readable are left out.
    virtual engine::Task<std::vector<ApiStorageObject>> ReadStorageObjects(
        ApiSession session, std::vector<StorageObjectId> ids) = 0;
    virtual engine::Task<std::vector<ApiStorageAck>> WriteStorageObjects(
        ApiSession session, std::vector<StorageWrite> objects) = 0;
    virtual engine::Task<ApiLeaderboardRecord> WriteLeaderboardRecord(ApiSession session,
                                                                      std::string leaderboardId,
                                                                      std::int64_t score,
                                                                      std::int64_t subscore,
                                                                      LeaderboardOperator op) = 0;
    // The first `limit` records in the server's order.
    virtual engine::Task<std::vector<ApiLeaderboardRecord>> ListLeaderboardRecords(
        ApiSession session, std::string leaderboardId, int limit) = 0;
    // Calls a server function with a JSON text; its JSON text back.
    virtual engine::Task<std::string> Rpc(ApiSession session, std::string id,
                                          std::string payload) = 0;

    // A realtime socket to the same server, not yet connected.
    virtual std::unique_ptr<IRealtimeSocket> NewSocket() = 0;
};

}  // namespace game
