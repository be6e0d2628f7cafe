#pragma once

#include <string_view>

namespace game {

// Names of the two currencies.
struct EarningKey {
    static constexpr std::string_view ZUB = "Zub";
    static constexpr std::string_view GEM = "Gem";
};

}  // namespace game
