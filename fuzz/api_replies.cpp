// The bodies of the game server's HTTP replies: the login, users, storage reads
// and writes, leaderboard records, a server function's payload, an error, the
// Date header.
#include <string>

#include "fuzz/FuzzJson.h"
#include "fuzz/ReplyReaders.h"
#include "game/game_server/ApiReplies.h"

using quorel::fuzz::Refused;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)game::ApiReplies::Error(500, text);
    (void)game::ApiReplies::HttpDate(text);
    const auto json = quorel::fuzz::ParseJson(text);
    if (!json || !json->is_object())
        return 0;  // the call refuses a body that is not an object first
    Refused([&] { (void)game::ApiReplies::Login(*json); });
    Refused([&] { (void)game::ApiReplies::Users(*json); });
    Refused([&] { (void)game::ApiReplies::StorageObjects(*json); });
    Refused([&] { (void)game::ApiReplies::StorageAcks(*json); });
    Refused(
        [&] { (void)game::ApiReplies::LeaderboardRecord(*json, "the leaderboard write's reply"); });
    Refused([&] { (void)game::ApiReplies::LeaderboardRecords(*json); });
    Refused([&] { (void)game::ApiReplies::RpcPayload(*json, "a server function's reply"); });
    return 0;
}
