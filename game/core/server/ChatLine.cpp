/*
 * Builds and reads tagged chat strings: Format puts one tag in front, while Parse takes tags out
 * wherever they stand.
 */
#include "game/core/server/ChatLine.h"

namespace game {
namespace {

// Copies the pieces between markers: "[text]hi[text]" gives "hi". The marker must not be empty, or
// the search would stay on the same spot forever.
std::string WithoutAll(std::string_view text, std::string_view marker) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(marker); at != std::string_view::npos;
         at = text.find(marker, from)) {
        result.append(text.substr(from, at - from));
        from = at + marker.size();
    }
    result.append(text.substr(from));
    return result;
}

}  // namespace

std::string ChatLine::Format() const {
    return std::string(type == EChatType::Emoji ? kEmojiPrefix : kTextPrefix) + content;
}

std::optional<ChatLine> ChatLine::Parse(std::string_view received) {
    // Text wins when both tags occur: "[emoji][text]a" becomes a Text line with the content
    // "[emoji]a".
    if (received.find(kTextPrefix) != std::string_view::npos)
        return ChatLine{EChatType::Text, WithoutAll(received, kTextPrefix)};
    if (received.find(kEmojiPrefix) != std::string_view::npos)
        return ChatLine{EChatType::Emoji, WithoutAll(received, kEmojiPrefix)};
    return std::nullopt;
}

}  // namespace game
