/*
 * Converts UTF-8 text to code points and back in one pass each way, with no shared state: the
 * decoder validates its input, while the encoder trusts the code points it is given.
 */
#pragma once

#include <string>
#include <string_view>

namespace word_levels {

// Strict UTF-8 to code points: overlong forms, surrogates and stray bytes fail, so a damaged
// dictionary line is dropped instead of turning into a wrong word.
inline bool DecodeUtf8(std::string_view text, std::u32string& out) {
    // On failure out keeps the code points read before the bad byte, so use it only after true;
    // empty text succeeds with an empty out.
    out.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a character.
            return false;
        }
        // The sequence's last byte is at i + extra; text cut off mid-character fails here, before
        // the loop reads past the end.
        if (i + extra >= text.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // D9 85: 0x19 shifted by 6 is 0x640, and the low bits 5 make 0x645.
            cp = (cp << 6) | (next & 0x3F);
        }
        // Indexed by extra: the smallest value needing that many continuation bytes. C0 80 gives
        // 0, below 0x80, and fails.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

inline std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t cp : text) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // 0x200C becomes E2 80 8C.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace word_levels
