#include "game/core/PersianNumbers.h"

#include "engine/platform/Utf8.h"

namespace game {

std::string PersianNumbers::Digits(int value) {
    std::u32string text;
    for (const char c : std::to_string(value)) {
        // U+06F0 EXTENDED ARABIC-INDIC DIGIT ZERO and the nine after it; the minus sign stays.
        text.push_back(c >= '0' && c <= '9' ? U'\u06F0' + static_cast<char32_t>(c - '0')
                                            : static_cast<char32_t>(c));
    }
    return engine::EncodeUtf8(text);
}

}  // namespace game
