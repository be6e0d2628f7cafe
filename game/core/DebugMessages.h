/*
 * Holds the fixed text that reports a value going negative.
 */
#pragma once

#include <string_view>

namespace game {

// Developer-facing messages.
struct DebugMessages {
    static constexpr std::string_view VALUE_SHOULD_NOT_GET_NEGATIVE =
        "Value should not get negative";
};

}  // namespace game
