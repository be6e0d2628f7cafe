#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// A quest or glory-hall row carries its goal in its object name: "{key}_{target}",
// e.g. "PlayingOffline_50". Counter keys hold no underscore.
struct RowName {
    std::string key;
    int target = 0;

    static std::string Format(std::string_view key, int target);
    // The first piece is the key, the second a decimal integer; nothing for a name
    // that does not split so.
    static std::optional<RowName> Parse(std::string_view name);

    bool operator==(const RowName&) const = default;
};

}  // namespace game
