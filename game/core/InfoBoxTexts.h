#pragma once

#include <string_view>

namespace game {

// Toasts of the word game's info box. "تکراري" is written with Arabic yeh (U+064A).
struct INFO_BOX_TEXTS {
    static constexpr std::string_view REPETITIVE_WORD = "کلمه تکراري!";
    static constexpr std::string_view EXTRA_WORD = "کلمه اضافه!";
    static constexpr std::string_view REPETITIVE_EXTRA_WORD = "کلمه اضافه تکراري!";
};

}  // namespace game
