/*
 * Reads a whole number from text by trimming the spaces and a leading plus, then requiring the
 * rest to be consumed: " +12 " gives 12, "12a" nothing.
 */
#include "game/economy/LegacyNumber.h"

#include <cctype>
#include <charconv>

namespace game {

std::optional<int> ParseLegacyInt(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative char values.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace game
