#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/game_server/ApiErrors.h"
#include "game/game_server/ApiTypes.h"

namespace game {

// The bodies of the game server's HTTP replies, read as they enter: a malformed one
// throws ReplyError (logged, through ReplyJson).
struct ApiReplies {
    // A reply of another status than 200: the server's {"code":n,"message":"..."}, or
    // the status alone for anything else.
    static ApiError Error(int status, std::string_view body);
    // The device login's session, its time left not yet set.
    static ApiSession Login(const nlohmann::json& body);
    static std::vector<ApiUser> Users(const nlohmann::json& body);
    static std::vector<ApiStorageObject> StorageObjects(const nlohmann::json& body);
    static std::vector<ApiStorageAck> StorageAcks(const nlohmann::json& body);
    static ApiLeaderboardRecord LeaderboardRecord(const nlohmann::json& record,
                                                  std::string_view context);
    static std::vector<ApiLeaderboardRecord> LeaderboardRecords(const nlohmann::json& body);
    static std::string RpcPayload(const nlohmann::json& body, std::string_view context);
    // An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") as Unix seconds.
    static std::optional<std::int64_t> HttpDate(const std::string& text);
};

}  // namespace game
