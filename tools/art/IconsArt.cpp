// The message popup's icons: a glyph in cream on a coloured disc.
#include "tools/art/IconKit.h"

namespace art {
namespace {

// The icons share this label, so each needs its own key.
const std::vector<std::string> kIcon = {"Icon"};

// Returns the canvas with the disc already on it, and each icon then adds its glyph on top. The
// darker disc lies 5 lower and shows as the rim.
Svg Disc(Rgb c) {
    Svg s(128, 128, 5);
    s.Circle(64, 67, 58, s.Ol(Dark(c, 0.3)));
    s.Circle(64, 62, 58, s.Ol(c));
    s.Ellipse(64, 26, 30, 9, Svg::Fill(kCream, 0.35));
    return s;
}

Sprite Cross() {
    Svg s = Disc(kBerry);
    Glyph(s, PathD().M(42, 40).L(86, 84).M(86, 40).L(42, 84), 16, kCream);
    return {"Cross", kIcon, "icons/Cross.svg", s.Str()};
}

Sprite Tick() {
    Svg s = Disc(kLeaf);
    Glyph(s, PathD().M(36, 64).L(56, 84).L(92, 44), 16, kCream);
    return {"Tick", kIcon, "icons/Tick.svg", s.Str()};
}

Sprite Lock() {
    Svg s = Disc(kForest);
    Padlock(s, 64, 66, 1.0);
    return {"Lock", kIcon, "icons/Lock.svg", s.Str()};
}

Sprite Disconnect() {
    Svg s = Disc(kSky);
    Glyph(s, PathD().M(30, 56).Q(64, 26, 98, 56), 11, kCream);
    Glyph(s, PathD().M(42, 70).Q(64, 50, 86, 70), 11, kCream);
    s.Circle(64, 88, 9, s.Ol(kCream));
    // The red slash goes last so that it crosses both waves.
    Glyph(s, PathD().M(38, 34).L(92, 96), 10, kBerry);
    return {"Disconnect", kIcon, "icons/Disconnect.svg", s.Str()};
}

Sprite Support() {
    Svg s = Disc(kEmber);
    // The radius of 28 is half the distance from 36 to 92, so the band is an exact half circle.
    // Its ends at y 70 lie behind the ear pads, which start at 62 and are painted next.
    Glyph(s, PathD().M(36, 70).L(36, 60).A(28, 28, 0, false, true, 92, 60).L(92, 70), 9, kCream);
    s.Rect(28, 62, 18, 28, 8, s.Ol(kCream)).Rect(82, 62, 18, 28, 8, s.Ol(kCream));
    // The microphone's arm starts at the bottom of the right ear pad, y 90.
    Glyph(s, PathD().M(91, 90).Q(88, 100, 70, 100), 6, kCream);
    s.Circle(66, 100, 6, s.Ol(kCream));
    return {"Support", kIcon, "icons/Support.svg", s.Str()};
}

}  // namespace

void AddIcons(Sprites& out) {
    out.push_back(Cross());
    out.push_back(Lock());
    out.push_back(Disconnect());
    out.push_back(Tick());
    out.push_back(Support());
}

}  // namespace art
