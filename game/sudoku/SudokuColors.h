#pragma once

#include "engine/platform/Math.h"

namespace game {

// The board's colours (8-bit RGBA (17, 15, 13, 145) and so on).
struct SudokuColors {
    // The selected cell and the cells that show the same digit.
    static constexpr engine::Color Highlight = engine::Color::Hex(0x110F0D, 145 / 255.0f);
    static constexpr engine::Color GivenCell = engine::Color::Hex(0x915B25, 145 / 255.0f);
    static constexpr engine::Color RightDigit = engine::Color::Hex(0x00FF00);
    static constexpr engine::Color WrongDigit = engine::Color::Hex(0xFF0000);
    static constexpr engine::Color Digit = engine::Color::Hex(0xFFFFFF);

    static constexpr float kBackgroundSeconds = 0.1f;
    static constexpr float kTextSeconds = 0.5f;
};

}  // namespace game
