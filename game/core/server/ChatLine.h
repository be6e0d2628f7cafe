#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

enum class EChatType { Emoji = 0, Text = 1 };

// One chat line of a match as the two phones exchange it: "[text]" and the
// line, or "[emoji]" and the emoji sprite's key.
struct ChatLine {
    static constexpr std::string_view kTextPrefix = "[text]";
    static constexpr std::string_view kEmojiPrefix = "[emoji]";
    // The longest line sent or shown, in code points: far above any template
    // line, far below what one socket frame carries.
    static constexpr std::size_t kMaxCodePoints = 120;

    EChatType type = EChatType::Text;
    std::string content;

    std::string Format() const;
    // A received string: a text line when it holds "[text]" anywhere (every
    // one removed), else an emoji when it holds "[emoji]" (every one removed);
    // nothing otherwise.
    static std::optional<ChatLine> Parse(std::string_view received);
};

}  // namespace game
