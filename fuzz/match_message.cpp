// What the other phone of a match sends through the server (match_data): its
// progress or a chat line, held to the chat's rules.
#include "fuzz/FuzzJson.h"
#include "game/core/server/ChatLine.h"
#include "game/game_server/ChatRules.h"
#include "game/game_server/MatchMessage.h"

namespace {

// The relayed form of what this phone would send of it.
game::MatchMessage Relayed(const game::MatchMessage& message) {
    nlohmann::json body = message.kind == game::MatchMessage::Kind::Chat
                              ? game::MatchMessage::ChatData(message.matchId, message.chat)
                              : game::MatchMessage::ProgressData(message.matchId, message.progress);
    body["presence"] = {{"user_id", message.senderId}};
    return game::MatchMessage::Read(body);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = quorel::fuzz::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    game::MatchMessage message;
    try {
        message = game::MatchMessage::Read(*json);
    } catch (const game::MatchMessageError&) {
        return 0;  // refused before it reaches the game
    }
    if (message.kind == game::MatchMessage::Kind::Chat) {
        if (const auto line = game::ChatLine::Parse(message.chat)) {
            for (const int arena : {1, 3}) {
                const game::ChatRules rules{arena, [](std::string_view) { return false; },
                                            [](std::string_view) { return false; }};
                (void)rules.Refusal(*line);
            }
        }
    }
    try {
        const game::MatchMessage back = Relayed(message);
        quorel::fuzz::Require(back.matchId == message.matchId &&
                                  back.senderId == message.senderId && back.kind == message.kind &&
                                  back.progress == message.progress && back.chat == message.chat,
                              "a message does not survive the way back");
    } catch (const game::MatchMessageError&) {
        // A line this phone would not send (too long once written again).
    }
    return 0;
}
