#pragma once

#include "engine/platform/Math.h"

namespace game {

// The word game's colours, taken from its sprites' palette.
struct WordGameLook {
    static constexpr engine::Color kInk = engine::Color::Hex(0x5A3A2A);
    static constexpr engine::Color kCream = engine::Color::Hex(0xFFF3DC);
    static constexpr engine::Color kGold = engine::Color::Hex(0xF9CE66);
    static constexpr engine::Color kLeaf = engine::Color::Hex(0xA8CB84);
    static constexpr engine::Color kSky = engine::Color::Hex(0x5AAFD9);
    static constexpr engine::Color kBerry = engine::Color::Hex(0xD8524E);
    // The swipe's line.
    static constexpr engine::Color kLine = engine::Color::Hex(0xE8843C, 0.9f);
    // Behind the grid, so the cells read on the background.
    static constexpr engine::Color kGridPanel = engine::Color::Hex(0xFFF3DC, 0.35f);
};

}  // namespace game
