/*
 * Converts bytes to base64 text and back by regrouping three bytes of 8 bits as four letters of 6.
 * Encoding writes the standard alphabet and pads with '='; decoding accepts the URL-safe letters
 * as well and ignores padding at the end.
 */
#include "game/game_server/Base64.h"

#include <array>
#include <cstdint>

namespace game {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+' || c == '-')
        return 62;
    if (c == '/' || c == '_')
        return 63;
    return -1;
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // The cast comes first because char may be signed: a byte of 0x80 or more would be
        // extended with ones and spoil the whole group.
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16u;
        if (left > 1)
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8u;
        if (left > 2)
            group |= static_cast<std::uint8_t>(bytes[i + 2]);
        text += kAlphabet[(group >> 18u) & 63u];
        text += kAlphabet[(group >> 12u) & 63u];
        // For "Ma" the group is 0x4D6100, whose sixes are 19, 22 and 4: "TWE", then '=' for the
        // absent third byte.
        text += left > 1 ? kAlphabet[(group >> 6u) & 63u] : '=';
        text += left > 2 ? kAlphabet[group & 63u] : '=';
    }
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    while (!text.empty() && text.back() == '=')
        text.remove_suffix(1);
    // A single letter left over holds 6 bits, too few for a byte; two or three give one or two
    // bytes.
    if (text.size() % 4 == 1)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        const int value = ValueOf(c);
        if (value < 0)
            return std::nullopt;
        // Old bits are never cleared: they shift out at the top of the unsigned value, and the
        // mask below picks just the 8 wanted.
        group = (group << 6u) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += static_cast<char>((group >> static_cast<unsigned>(bits)) & 0xffu);
        }
    }
    return bytes;
}

}  // namespace game
