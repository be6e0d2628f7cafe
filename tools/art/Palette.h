#pragma once
// The game's palette: eight base colours of a warm forest, plus a berry red for
// warnings. Every colour in every sprite is one of these or a mix of two of them,
// which is what keeps the pictures in one family.
//
//   Bark   #5A3A2A  outlines, dark details
//   Acorn  #B9773E  wood, trunks, hair
//   Ember  #E8843C  the squirrel, warm accents
//   Sun    #F7C548  gold, coins, highlights
//   Cream  #FFF3DC  panels, bellies, light fills
//   Leaf   #79B655  grass, leaves, "go" buttons
//   Forest #2E6B50  deep greens, pines
//   Sky    #5AAFD9  sky, water, gems
//   Berry  #D8524E  errors, ribbons, fruit
#include <string>

namespace art {

struct Rgb {
    int r, g, b;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kBark{0x5A, 0x3A, 0x2A};
inline constexpr Rgb kAcorn{0xB9, 0x77, 0x3E};
inline constexpr Rgb kEmber{0xE8, 0x84, 0x3C};
inline constexpr Rgb kSun{0xF7, 0xC5, 0x48};
inline constexpr Rgb kCream{0xFF, 0xF3, 0xDC};
inline constexpr Rgb kLeaf{0x79, 0xB6, 0x55};
inline constexpr Rgb kForest{0x2E, 0x6B, 0x50};
inline constexpr Rgb kSky{0x5A, 0xAF, 0xD9};
inline constexpr Rgb kBerry{0xD8, 0x52, 0x4E};

// t = 0 gives a, t = 1 gives b.
constexpr Rgb Mix(Rgb a, Rgb b, double t) {
    auto lerp = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}
constexpr Rgb Light(Rgb c, double t) {
    return Mix(c, kCream, t);
}
constexpr Rgb Dark(Rgb c, double t) {
    return Mix(c, kBark, t);
}

std::string Hex(Rgb c);

}  // namespace art
