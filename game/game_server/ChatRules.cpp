/*
 * Judges one chat line and returns the first reason against it, or an empty text. The order
 * matters: the bytes are proven to be UTF-8 before they are decoded, and length is measured on the
 * decoded letters.
 */
#include "game/game_server/ChatRules.h"

#include <algorithm>

#include "engine/platform/Utf8.h"

namespace game {
namespace {

bool IsBlank(std::u32string_view text) {
    // all_of is true for an empty range, so "" is blank too. 0x200C, the zero-width non-joiner,
    // and 0xA0, the no-break space, show nothing either.
    return std::all_of(text.begin(), text.end(), [](char32_t c) {
        return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0x200C || c == 0xA0;
    });
}

}  // namespace

std::string ChatRules::Refusal(const ChatLine& line) const {
    if (!engine::IsValidUtf8(line.content))
        return "the line is not UTF-8";
    const std::u32string points = engine::DecodeUtf8(line.content);
    if (IsBlank(points))
        return "the line is empty";
    // Counted in code points, as a Persian letter takes two bytes in UTF-8.
    if (points.size() > ChatLine::kMaxCodePoints)
        return "the line is over " + std::to_string(ChatLine::kMaxCodePoints) + " letters";
    if (line.type == EChatType::Emoji) {
        // An unset check refuses the line; calling an empty std::function would throw.
        if (!isEmoji || !isEmoji(line.content))
            return "no emoji has that key";
        return {};
    }
    if (arena != kFreeTextArena && (!isTemplateLine || !isTemplateLine(line.content)))
        return "free text is only for the third arena";
    return {};
}

}  // namespace game
