#pragma once

#include <optional>
#include <string_view>

namespace game {

// A whole number stored as text in a legacy preference row: optional spaces
// around it and an optional sign, as the old build wrote and read them.
// Nothing when the text is not one or does not fit 32 bits.
std::optional<int> ParseLegacyInt(std::string_view text);

}  // namespace game
