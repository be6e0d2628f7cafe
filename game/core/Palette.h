#pragma once

#include "engine/platform/Math.h"

namespace game {

// The colours of the game's own drawing (text, panels, lines, overlays): the
// palette its sprites are drawn in (tools/art/Palette.h) and a few lighter or
// darker shades of it, so both read as one picture.
struct Palette {
    static constexpr engine::Color kBark = engine::Color::Hex(0x5A3A2A);
    static constexpr engine::Color kAcorn = engine::Color::Hex(0xB9773E);
    static constexpr engine::Color kEmber = engine::Color::Hex(0xE8843C);
    static constexpr engine::Color kSun = engine::Color::Hex(0xF7C548);
    static constexpr engine::Color kCream = engine::Color::Hex(0xFFF3DC);
    static constexpr engine::Color kLeaf = engine::Color::Hex(0x79B655);
    static constexpr engine::Color kForest = engine::Color::Hex(0x2E6B50);
    static constexpr engine::Color kSky = engine::Color::Hex(0x5AAFD9);
    static constexpr engine::Color kBerry = engine::Color::Hex(0xD8524E);

    static constexpr engine::Color kInk = kBark;                               // text, outlines
    static constexpr engine::Color kShade = engine::Color::Hex(0x1E120C);      // behind popups
    static constexpr engine::Color kGold = engine::Color::Hex(0xF9CE66);       // a light sun
    static constexpr engine::Color kLightLeaf = engine::Color::Hex(0xA8CB84);  // a light leaf

    // c with alpha a.
    static constexpr engine::Color WithAlpha(engine::Color c, float a) {
        return {c.r, c.g, c.b, a};
    }
};

}  // namespace game
