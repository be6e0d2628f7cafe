// Interface icons: free-standing glyphs with the house outline, drawn on a 128 px
// square to sit on the round buttons or beside texts.
#include <cmath>
#include <functional>

#include "tools/art/IconKit.h"

namespace art {
namespace {

// Draws the interface icons as SVG text, one function or lambda per picture, and appends them to a
// sprite list. AddUiIcons pairs each key with its drawing, and Icon gives that drawing a fresh
// canvas and packs the result. A few drawings are shared, such as the speaker and the note, which
// get different marks for their on and off versions. Within a drawing the order of calls is the
// stacking order, so parts that hide an edge or a joint have to come later.
const Rgb kStone = Mix(kCream, kBark, 0.4);

using Draw = std::function<void(Svg&)>;

// Everything scales with headR. The shoulders peak 1.2 radii below the head's centre, just under
// the chin, and the bust ends at 3.2 radii: with headY 40 and headR 22 it reaches down to about
// 110.
void Person(Svg& s, double cx, double headY, double headR, Rgb c) {
    s.Path(PathD()
               .M(cx - headR * 1.8, headY + headR * 3.2)
               .Q(cx - headR * 1.8, headY + headR * 1.2, cx, headY + headR * 1.2)
               .Q(cx + headR * 1.8, headY + headR * 1.2, cx + headR * 1.8, headY + headR * 3.2)
               .Z(),
           s.Ol(c));
    s.Circle(cx, headY, headR, s.Ol(Light(c, 0.35)));
}

// Stays left of x = 64, which leaves the right half free for the sound waves or the cross.
void Speaker(Svg& s) {
    s.Path(PathD().M(20, 50).L(40, 50).L(64, 28).L(64, 100).L(40, 78).L(20, 78).Z(), s.Ol(kEmber));
}

void Note(Svg& s) {
    s.Path(PathD()
               .M(50, 92)
               .L(50, 32)
               .L(104, 18)
               .L(104, 82)
               .L(96, 82)
               .L(96, 36)
               .L(58, 46)
               .L(58, 92)
               .Z(),
           s.Ol(kEmber));
    // The heads are centred at the heights where the stems end, 92 and 82, and come after the
    // stems to lie over their ends.
    s.Ellipse(40, 92, 17, 13, s.Ol(kEmber)).Ellipse(86, 82, 17, 13, s.Ol(kEmber));
}

void Slash(Svg& s) {
    Glyph(s, PathD().M(24, 22).L(106, 106), 10, kBerry);
}

void Gear(Svg& s) {
    PathD p;
    for (int i = 0; i < 8; ++i) {
        // Each tooth adds four points, the offsets in d pairing by index with the radii in r: up
        // from 42 to 54, across the top, and down again. A tooth is 0.6 radians wide at its root
        // and teeth are about 0.785 apart, so a short valley of about 0.185 remains between them.
        const double a = i * kPi / 4;
        const double d[4] = {-0.3, -0.17, 0.17, 0.3};
        const double r[4] = {42, 54, 54, 42};
        for (int k = 0; k < 4; ++k) {
            double x = 64 + r[k] * std::cos(a + d[k]), y = 64 + r[k] * std::sin(a + d[k]);
            (i == 0 && k == 0) ? p.M(x, y) : p.L(x, y);
        }
    }
    s.Path(p.Z(), s.Ol(kStone));
    // The hole is a cream disc painted on top, not a real opening, so the background does not show
    // through.
    s.Circle(64, 64, 17, s.Ol(kCream));
}

void Podium(Svg& s) {
    s.Rect(12, 58, 36, 52, 6, s.Ol(kSky));
    s.Rect(80, 72, 36, 38, 6, s.Ol(kEmber));
    // The middle block overlaps both side blocks by 2, so it is drawn after them. All three must
    // keep y + height = 110 to stand on one floor.
    s.Rect(46, 40, 36, 70, 6, s.Ol(kSun));
    s.Path(StarPath(64, 22, 15, 7, 5), s.Ol(kSun));
}

void Scroll(Svg& s) {
    s.Rect(30, 26, 68, 76, 4, s.Ol(kCream));
    // The rollers cover the sheet's top and bottom edges, so the paper seems to wind into them.
    s.Rect(22, 16, 84, 18, 9, s.Ol(Light(kAcorn, 0.3)));
    s.Rect(22, 94, 84, 18, 9, s.Ol(Light(kAcorn, 0.3)));
    for (double y : {50.0, 62.0, 74.0}) {
        s.Path(PathD().M(42, y).L(86, y), Svg::Line(kBark, 5, 0.45));
    }
}

void Shield(Svg& s) {
    s.Path(
        PathD().M(64, 14).L(106, 28).L(106, 60).Q(106, 96, 64, 116).Q(22, 96, 22, 60).L(22, 28).Z(),
        s.Ol(kBerry));
    // Lightens just the right half, from the centre line outwards, and goes under the star.
    s.Path(PathD().M(64, 26).L(94, 36).L(94, 60).Q(94, 86, 64, 102).Z(), Svg::Fill(kCream, 0.25));
    s.Path(StarPath(64, 62, 22, 10, 5), s.Ol(kSun));
}

void Chest(Svg& s) {
    s.Rect(16, 54, 96, 56, 8, s.Ol(kAcorn));
    s.Path(
        PathD().M(16, 58).L(16, 42).Q(16, 24, 38, 24).L(90, 24).Q(112, 24, 112, 42).L(112, 58).Z(),
        s.Ol(Dark(kAcorn, 0.15)));
    // The straps run from the lid's top at 24 to the chest's bottom at 110, so they follow both
    // parts; the lock then covers the seam at 58.
    s.Rect(34, 24, 10, 86, 2, s.Ol(kSun, 0.6)).Rect(84, 24, 10, 86, 2, s.Ol(kSun, 0.6));
    s.Rect(54, 48, 20, 22, 4, s.Ol(kSun));
    s.Circle(64, 57, 3.5, Svg::Fill(kBark));
}

void Share(Svg& s) {
    // The links end at the circles' centres and are drawn first, so the circles hide their ends.
    s.Path(PathD().M(88, 32).L(36, 64).L(88, 96), Svg::Line(kBark, 8));
    s.Circle(88, 32, 15, s.Ol(kSky)).Circle(36, 64, 15, s.Ol(kSky)).Circle(88, 96, 15, s.Ol(kSky));
}

void Bulb(Svg& s) {
    for (int i = 0; i < 5; ++i) {
        // The angles run from 198 to 342 degrees in steps of 36. As y grows downwards they all
        // point up, with i = 2 vertical.
        double a = kPi * (1.1 + 0.2 * i);
        s.Path(PathD()
                   .M(64 + 46 * std::cos(a), 52 + 46 * std::sin(a))
                   .L(64 + 58 * std::cos(a), 52 + 58 * std::sin(a)),
               Svg::Line(kSun, 7));
    }
    // The arc's ends are 68 apart, exactly twice the radius of 34, so it is a half circle and the
    // sweep flag sends it over the top. Moving one end means changing the radius too.
    s.Path(
        PathD().M(48, 76).Q(30, 64, 30, 50).A(34, 34, 0, true, true, 98, 50).Q(98, 64, 80, 76).Z(),
        s.Ol(kSun));
    s.Path(PathD().M(54, 56).L(60, 66).L(64, 56).L(68, 66).L(74, 56),
           Svg::Line(Dark(kSun, 0.4), 4));
    s.Rect(48, 76, 32, 14, 4, s.Ol(kStone)).Rect(52, 90, 24, 12, 5, s.Ol(Dark(kStone, 0.2)));
    s.Ellipse(50, 38, 8, 12, Svg::Fill(kCream, 0.6));
}

void Hammer(Svg& s) {
    // The hammer is laid out upright and tilted as a group about the canvas centre; Begin and End
    // must stay paired. The head follows the handle to cover its upper end.
    s.Begin("rotate(-35 64 64)");
    s.Rect(57, 44, 14, 76, 6, s.Ol(kAcorn));
    s.Rect(26, 16, 76, 34, 10, s.Ol(kStone));
    s.Rect(34, 22, 60, 8, 4, Svg::Fill(kCream, 0.5));
    s.End();
}

// The tail is part of the bubble's own path, so no outline separates the two.
void ChatIcon(Svg& s) {
    s.Path(PathD()
               .M(30, 22)
               .L(98, 22)
               .Q(114, 22, 114, 38)
               .L(114, 76)
               .Q(114, 92, 98, 92)
               .L(54, 92)
               .L(30, 112)
               .L(36, 92)
               .L(30, 92)
               .Q(14, 92, 14, 76)
               .L(14, 38)
               .Q(14, 22, 30, 22)
               .Z(),
           s.Ol(kCream));
    s.Circle(42, 57, 7, Svg::Fill(kEmber)).Circle(64, 57, 7, Svg::Fill(kEmber));
    s.Circle(86, 57, 7, Svg::Fill(kEmber));
}

void Wheel(Svg& s) {
    const Rgb c[6] = {kBerry, kSun, kLeaf, kSky, kEmber, kCream};
    for (int i = 0; i < 6; ++i) {
        // Sector 0 starts at the top, and each a1 is the next sector's a0, so six steps of 60
        // degrees close the circle. The number of colours and the angle must change together.
        double a0 = i * kPi / 3 - kPi / 2, a1 = a0 + kPi / 3;
        s.Path(PathD()
                   .M(64, 68)
                   .L(64 + 48 * std::cos(a0), 68 + 48 * std::sin(a0))
                   .A(48, 48, 0, false, true, 64 + 48 * std::cos(a1), 68 + 48 * std::sin(a1))
                   .Z(),
               Svg::Fill(c[i]));
    }
    // The sectors have no outline of their own; this ring covers their outer edge.
    s.Circle(64, 68, 48, Svg::Line(kBark, 6));
    s.Circle(64, 68, 10, s.Ol(kSun));
    s.Path(PathD().M(52, 10).L(76, 10).L(64, 30).Z(), s.Ol(kBerry));
}

void SudokuGrid(Svg& s) {
    s.Rect(18, 18, 92, 92, 12, s.Ol(kCream));
    // The grid lines at 48.7 and 79.3 split the 92 wide board into thirds of about 30.7. These
    // three tinted cells touch the border and paint over its inner half, which is why the border
    // is stroked again at the end.
    s.Rect(48.7, 18, 30.7, 30.7, 0, Svg::Fill(Light(kSky, 0.4)));
    s.Rect(18, 79.3, 30.7, 30.7, 6, Svg::Fill(Light(kSun, 0.3)));
    s.Rect(79.3, 48.7, 30.7, 30.7, 0, Svg::Fill(Light(kLeaf, 0.4)));
    for (double v : {48.7, 79.3}) {
        s.Path(PathD().M(v, 22).L(v, 106).M(22, v).L(106, v), Svg::Line(kBark, 4, 0.7));
    }
    s.Rect(18, 18, 92, 92, 12, Svg::Line(kBark, 5));
}

void WordWheel(Svg& s) {
    s.Circle(64, 64, 52, s.Ol(kCream));
    // Holds x, y pairs: point i is at xy[2 * i] and xy[2 * i + 1], starting at the top and going
    // clockwise.
    double xy[10];
    for (int i = 0; i < 5; ++i) {
        double a = -kPi / 2 + i * 2 * kPi / 5;
        xy[2 * i] = 64 + 32 * std::cos(a);
        xy[2 * i + 1] = 64 + 32 * std::sin(a);
    }
    // Joins points 4, 0 and 1, the top one and its two neighbours. It comes before the discs so
    // that they cover its ends and its bend.
    s.Path(PathD().M(xy[8], xy[9]).L(xy[0], xy[1]).L(xy[2], xy[3]), Svg::Line(kEmber, 8));
    for (int i = 0; i < 5; ++i) {
        s.Circle(xy[2 * i], xy[2 * i + 1], 12, s.Ol(i == 1 || i == 2 || i == 3 ? kSun : kSun));
    }
}

void Clock(Svg& s) {
    s.Rect(54, 8, 20, 14, 4, s.Ol(kStone));
    s.Circle(64, 70, 46, s.Ol(kCream));
    for (int i = 0; i < 12; ++i) {
        double a = i * kPi / 6;
        s.Path(PathD()
                   .M(64 + 36 * std::cos(a), 70 + 36 * std::sin(a))
                   .L(64 + 40 * std::cos(a), 70 + 40 * std::sin(a)),
               Svg::Line(kBark, 4, 0.6));
    }
    s.Path(PathD().M(64, 70).L(64, 42).M(64, 70).L(84, 80), Svg::Line(kBark, 7));
    // Painted last to cover the point where the two hands meet.
    s.Circle(64, 70, 5, Svg::Fill(kBerry));
}

void Eraser(Svg& s) {
    s.Begin("rotate(-35 64 64)");
    s.Rect(18, 44, 50, 40, 8, s.Ol(kBerry));
    s.Rect(62, 44, 48, 40, 8, s.Ol(kCream));
    // The group closes before the line below is drawn, so that line stays level while the eraser
    // is tilted.
    s.End();
    s.Path(PathD().M(30, 112).L(104, 112), Svg::Line(kBark, 5, 0.4));
}

void Jar(Svg& s) {
    s.Rect(24, 36, 80, 80, 22, s.Ol(Light(kSky, 0.7)));
    Acorn(s, 48, 92, 14);
    Acorn(s, 78, 94, 13);
    Acorn(s, 63, 70, 13);
    // Strokes the glass again without a fill, so its edge lies in front of the acorns; the shine
    // and the lid follow for the same reason.
    s.Rect(24, 36, 80, 80, 22, Svg::Line(kBark, 5));
    s.Rect(32, 46, 10, 40, 5, Svg::Fill(kCream, 0.7));
    s.Rect(28, 20, 72, 20, 7, s.Ol(kAcorn));
}

void Plane(Svg& s) {
    s.Path(PathD().M(12, 62).L(114, 18).L(84, 108).L(60, 78).Z(), s.Ol(kSky));
    s.Path(PathD().M(114, 18).L(60, 78).L(58, 104).L(72, 90), s.Ol(Dark(kSky, 0.2)));
}

void Camera(Svg& s) {
    s.Rect(16, 32, 96, 76, 22, s.Ol(kBerry));
    s.Circle(64, 70, 24, s.Ol(kCream));
    s.Circle(64, 70, 12, Svg::Fill(kBark));
    s.Circle(92, 48, 6, Svg::Fill(kCream));
}

void GiftBox(Svg& s) {
    s.Rect(20, 56, 88, 56, 6, s.Ol(kBerry));
    s.Rect(14, 40, 100, 22, 6, s.Ol(Light(kBerry, 0.15)));
    s.Rect(56, 40, 16, 72, 2, s.Ol(kSun, 0.6));
    // Both loops start and end at the knot (64, 40) and mirror each other about x = 64: control
    // points 34 and 94 add up to 128, as do 36 and 92.
    s.Path(
        PathD().M(64, 40).Q(34, 10, 36, 34).Q(38, 44, 64, 40).Q(94, 10, 92, 34).Q(90, 44, 64, 40),
        s.Ol(kSun));
}

void Video(Svg& s) {
    s.Rect(14, 26, 100, 74, 14, s.Ol(Dark(kSky, 0.35)));
    s.Rect(22, 34, 84, 58, 8, Svg::Fill(kSky));
    s.Path(PathD().M(54, 46).L(80, 63).L(54, 80).Z(), s.Ol(kCream));
    s.Rect(44, 104, 40, 8, 4, Svg::Fill(kBark, 0.7));
}

void Pencil(Svg& s) {
    s.Begin("rotate(45 64 64)");
    s.Rect(50, 6, 28, 18, 6, s.Ol(kBerry));
    s.Rect(50, 22, 28, 68, 0, s.Ol(kSun));
    s.Path(PathD().M(50, 90).L(64, 120).L(78, 90).Z(), s.Ol(kCream));
    // The lead follows the slope of the wood: at y = 110 the wooden tip's left edge is at 50 + 14
    // * 20 / 30, about 59.
    s.Path(PathD().M(59, 110).L(64, 120).L(69, 110).Z(), Svg::Fill(kBark));
    s.End();
}

void Heart(Svg& s) {
    // The right half mirrors the left about x = 64, so a changed x needs its partner set to 128 -
    // x.
    s.Path(PathD()
               .M(64, 108)
               .C(10, 72, 14, 22, 46, 22)
               .C(58, 22, 64, 32, 64, 38)
               .C(64, 32, 70, 22, 82, 22)
               .C(114, 22, 118, 72, 64, 108)
               .Z(),
           s.Ol(kBerry));
    s.Ellipse(40, 44, 9, 6, Svg::Fill(kCream, 0.6));
}

void HouseIcon(Svg& s) {
    // The chimney comes first because the roof must hide its foot: at x = 98 the roof edge is at
    // about 50, above the chimney's bottom at 52.
    s.Rect(84, 26, 14, 26, 3, s.Ol(kAcorn));
    s.Rect(28, 58, 72, 52, 6, s.Ol(kCream));
    s.Path(PathD().M(14, 64).L(64, 20).L(114, 64).Z(), s.Ol(kEmber));
    s.Rect(54, 78, 22, 32, 8, s.Ol(kAcorn));
}

void Bag(Svg& s) {
    // The handle's ends reach y = 50, below the bag's top edge at 44, and vanish behind the bag
    // drawn next.
    Glyph(s, PathD().M(46, 50).L(46, 38).A(18, 18, 0, false, true, 82, 38).L(82, 50), 6,
          Dark(kEmber, 0.3));
    s.Path(PathD().M(24, 44).L(104, 44).L(96, 110).L(32, 110).Z(), s.Ol(kEmber));
    s.Rect(36, 54, 56, 10, 5, Svg::Fill(kCream, 0.4));
}

// key serves as both sprite key and file name, so two icons with the same key would claim the same
// path.
Sprite Icon(const std::string& key, const Draw& draw) {
    Svg s(128, 128, 5);
    draw(s);
    return {key, {"Ui"}, "ui-icons/" + key + ".svg", s.Str()};
}

}  // namespace

void AddUiIcons(Sprites& out) {
    out.push_back(Icon("Settings", Gear));
    out.push_back(Icon("SoundOn", [](Svg& s) {
        Speaker(s);
        s.Path(PathD().M(78, 48).Q(90, 64, 78, 80), Svg::Line(kBark, 8));
        s.Path(PathD().M(90, 36).Q(110, 64, 90, 92), Svg::Line(kBark, 8));
    }));
    out.push_back(Icon("SoundOff", [](Svg& s) {
        Speaker(s);
        Glyph(s, PathD().M(80, 50).L(104, 78).M(104, 50).L(80, 78), 8, kBerry);
    }));
    out.push_back(Icon("MusicOn", Note));
    out.push_back(Icon("MusicOff", [](Svg& s) {
        Note(s);
        Slash(s);
    }));
    out.push_back(Icon("ArrowLeft", [](Svg& s) {
        s.Path(PathD().M(16, 64).L(60, 24).L(60, 46).L(110, 46).L(110, 82).L(60, 82).L(60, 104).Z(),
               s.Ol(kLeaf));
    }));
    // ArrowLeft mirrored, each x replaced by 128 - x, so 16 becomes 112; change both together.
    out.push_back(Icon("ArrowRight", [](Svg& s) {
        s.Path(PathD().M(112, 64).L(68, 24).L(68, 46).L(18, 46).L(18, 82).L(68, 82).L(68, 104).Z(),
               s.Ol(kLeaf));
    }));
    out.push_back(Icon("Home", HouseIcon));
    out.push_back(Icon("Shop", Bag));
    out.push_back(Icon("Play", [](Svg& s) {
        s.Path(PathD().M(40, 24).L(104, 64).L(40, 104).Z(), s.Ol(kLeaf, 2.4));
        // Filling the same triangle without a stroke covers the inner half of the heavy outline,
        // so the green keeps its full size.
        s.Path(PathD().M(40, 24).L(104, 64).L(40, 104).Z(), Svg::Fill(kLeaf));
    }));
    out.push_back(Icon("Leaderboard", Podium));
    out.push_back(Icon("Quest", Scroll));
    out.push_back(Icon("Arena", Shield));
    out.push_back(Icon("PluvoBox", Chest));
    out.push_back(Icon("Friends", [](Svg& s) {
        Person(s, 84, 40, 16, kSky);
        // The nearer friend is larger, lower and drawn second, to stand in front.
        Person(s, 48, 50, 18, kLeaf);
    }));
    out.push_back(Icon("Profile", [](Svg& s) { Person(s, 64, 40, 22, kSky); }));
    out.push_back(Icon("Share", Share));
    out.push_back(Icon("Star", [](Svg& s) {
        s.Path(StarPath(64, 68, 54, 25, 5), s.Ol(kSun));
        s.Ellipse(50, 50, 8, 5, Svg::Fill(kCream, 0.6));
    }));
    out.push_back(Icon("Hint", Bulb));
    out.push_back(Icon("Hammer", Hammer));
    out.push_back(Icon("Chat", ChatIcon));
    out.push_back(Icon("LuckySpinIcon", Wheel));
    out.push_back(Icon("Plus", [](Svg& s) {
        Glyph(s, PathD().M(64, 26).L(64, 102).M(26, 64).L(102, 64), 24, kLeaf);
    }));
    out.push_back(Icon("Close", [](Svg& s) {
        s.Circle(64, 64, 54, s.Ol(kBerry));
        Glyph(s, PathD().M(44, 44).L(84, 84).M(84, 44).L(44, 84), 14, kCream);
    }));
    out.push_back(Icon("Info", [](Svg& s) {
        s.Circle(64, 64, 54, s.Ol(kSky));
        s.Circle(64, 38, 9, Svg::Fill(kCream));
        s.Rect(56, 54, 16, 44, 7, Svg::Fill(kCream));
    }));
    out.push_back(Icon("SudokuMode", SudokuGrid));
    out.push_back(Icon("WordMode", WordWheel));
    out.push_back(Icon("Clock", Clock));
    out.push_back(Icon("Eraser", Eraser));
    out.push_back(Icon("ExtraWordIcon", Jar));
    out.push_back(Icon("PaperPlane", Plane));
    out.push_back(Icon("Camera", Camera));
    out.push_back(Icon("GiftBox", GiftBox));
    out.push_back(Icon("AdVideo", Video));
    out.push_back(Icon("Edit", Pencil));
    out.push_back(Icon("Heart", Heart));
}

}  // namespace art
