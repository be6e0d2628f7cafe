#pragma once

#include "engine/platform/Math.h"

namespace game {

// The colours of the game's own drawing (text, panels, lines, overlays), from
// the palette its sprites are drawn in (tools/art/Palette.h), so both read as
// one picture.
struct Palette {
    static constexpr engine::Color kInk = engine::Color::Hex(0x5A3A2A);    // bark: text, outlines
    static constexpr engine::Color kCream = engine::Color::Hex(0xFFF3DC);  // panels, light text
    static constexpr engine::Color kShade = engine::Color::Hex(0x1E120C);  // behind popups
    static constexpr engine::Color kEmber = engine::Color::Hex(0xE8843C);  // warm accents
    static constexpr engine::Color kGold = engine::Color::Hex(0xF9CE66);   // light sun
    static constexpr engine::Color kLeaf = engine::Color::Hex(0xA8CB84);   // light leaf
    static constexpr engine::Color kSky = engine::Color::Hex(0x5AAFD9);
    static constexpr engine::Color kBerry = engine::Color::Hex(0xD8524E);  // warnings

    // c with alpha a.
    static constexpr engine::Color WithAlpha(engine::Color c, float a) {
        return {c.r, c.g, c.b, a};
    }
};

}  // namespace game
