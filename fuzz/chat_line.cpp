// A chat line as it comes from the other phone, read and held to the rules of
// each arena.
#include <string>
#include <string_view>

#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzJson.h"
#include "game/core/server/ChatLine.h"
#include "game/game_server/ChatRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto line = game::ChatLine::Parse(quorel::fuzz::Text(data, size));
    if (!line)
        return 0;
    // A line without the markers in it, as this phone sends it, is read back the same.
    if (line->content.find(game::ChatLine::kTextPrefix) == std::string::npos &&
        line->content.find(game::ChatLine::kEmojiPrefix) == std::string::npos) {
        const auto again = game::ChatLine::Parse(line->Format());
        quorel::fuzz::Require(again && again->type == line->type && again->content == line->content,
                              "a chat line does not survive its own form");
    }
    for (const int arena : {1, 2, game::ChatRules::kFreeTextArena}) {
        const game::ChatRules rules{arena, [](std::string_view text) { return text == "سلام"; },
                                    [](std::string_view key) { return key == "Emoji_1"; }};
        (void)rules.Refusal(*line);
    }
    return 0;
}
