#pragma once

#include <string_view>

namespace game {

// Amounts of the main currency.
struct Prizes {
    static constexpr int OUT_ONLINE_SUGGESTION = 150;
    static constexpr int OUT_REPRESENTER_PRIZE = 90;
    static constexpr int IN_PLUVO_BOX_PRIZE = 2500;
    static constexpr int EXTRA_WORD_PRIZE = 12;
};

}  // namespace game
