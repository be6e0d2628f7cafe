#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/core/server/ChatLine.h"

namespace game {

// Which chat lines may travel in a match, both ways: a line that is not empty,
// within the length limit; free text only in the third arena (elsewhere a text
// line must be one of the set lines); an emoji only by a key of the emoji
// catalogue. What the other phone sends is held to the same rules, since it
// may send anything.
struct ChatRules {
    static constexpr int kFreeTextArena = 3;

    int arena = 0;
    std::function<bool(std::string_view line)> isTemplateLine;
    std::function<bool(std::string_view key)> isEmoji;

    // Empty when the line may go; otherwise why not.
    std::string Refusal(const ChatLine& line) const;
};

}  // namespace game
