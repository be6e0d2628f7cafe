#pragma once

#include "engine/platform/Math.h"
#include "game/core/Palette.h"

namespace game {

// The word game's own colours, made from the game's palette.
struct WordGameLook {
    // The swipe's line.
    static constexpr engine::Color kLine = Palette::WithAlpha(Palette::kEmber, 0.9f);
    // Behind the grid, so the cells read on the background.
    static constexpr engine::Color kGridPanel = Palette::WithAlpha(Palette::kCream, 0.35f);
};

}  // namespace game
