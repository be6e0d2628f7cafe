#pragma once

#include <string_view>

namespace game {

// Values used while the player has chosen or earned nothing else.
struct Defaults {
    static constexpr std::string_view AVATAR_NAME = "Male_Modern_1";
    static constexpr int ONLINE_BOX_MAX = 100;
    // Written with Arabic yeh (U+064A).
    static constexpr std::string_view HONOR_NAME = "اديب";
    static constexpr int EXTRA_WORD_QUANTITY_TO_PRIZE = 5;
    // Arabic yeh (U+064A) in the first word, Persian yeh (U+06CC) in the second.
    static constexpr std::string_view DEFAULT_NICKNAME = "بازيکن پیوژ";
};

}  // namespace game
