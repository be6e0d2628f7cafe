/*
 * Format and Parse turn a goal into a row name and back; a key that is empty or holds an
 * underscore does not survive the round trip.
 */
#include "game/meta/RowName.h"

#include <charconv>

namespace game {

std::string RowName::Format(std::string_view key, int target) {
    return std::string(key) + "_" + std::to_string(target);
}

std::optional<RowName> RowName::Parse(std::string_view name) {
    const std::size_t split = name.find('_');
    if (split == std::string_view::npos || split == 0)
        return std::nullopt;
    std::string_view digits = name.substr(split + 1);
    // Anything after a second underscore is ignored: "PlayingOffline_50_2" still gives 50.
    digits = digits.substr(0, digits.find('_'));
    int target = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, target);
    // Turns down "PlayingOffline_", "PlayingOffline_5a" and numbers too large for an int.
    if (digits.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return RowName{std::string(name.substr(0, split)), target};
}

}  // namespace game
