#pragma once
// Small drawing helpers shared by the sprite families.
#include "tools/art/Sprite.h"
#include "tools/art/Svg.h"

namespace art {

// A stroked glyph with the house outline: a bark stroke under a coloured one.
void Glyph(Svg& s, const std::string& d, double width, Rgb colour);
// A padlock centred at (cx, cy), about 70 px wide at scale 1.
void Padlock(Svg& s, double cx, double cy, double scale);
// A gold coin with an acorn on its face.
void Coin(Svg& s, double cx, double cy, double r);
// A cut gem.
void Gem(Svg& s, double cx, double cy, double size);
// An acorn, standing, centred at (cx, cy), about 2 * r tall.
void Acorn(Svg& s, double cx, double cy, double r);
// A tuft of grass standing on (x, y), about 36 px tall.
void GrassTuft(Svg& s, double x, double y, Rgb c);

}  // namespace art
