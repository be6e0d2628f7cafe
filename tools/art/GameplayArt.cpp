// Pieces of the play scenes: the letter wheel, the answer grid, praise ribbons,
// the Sudoku board and lamps, the lucky wheel, and white shapes for tinting.
#include <cmath>

#include "tools/art/IconKit.h"

namespace art {
namespace {

// Every sprite here carries this same label, so the keys alone must tell them apart.
const std::vector<std::string> kUi = {"Ui"};

// The key names both the catalogue entry and the file, so renaming a sprite also moves its
// picture.
Sprite Make(const std::string& key, const std::string& dir, const Svg& s) {
    return {key, kUi, dir + "/" + key + ".svg", s.Str()};
}

Sprite WheelBackground() {
    Svg s(640, 640, 8);
    s.Circle(320, 328, 310, Svg::Fill(kBark, 0.18));
    s.Circle(320, 320, 308, s.Ol(Light(kAcorn, 0.35)));
    // Twelve leaves, 30 degrees apart, lie on a circle of radius 282. The group turns each leaf
    // first and then moves it into place, and the added 90 degrees point its tip outward. It
    // covers radii 266 to 298, between the cream disc at 252 and the rim at 308. Twelve is even,
    // so the two greens alternate all the way round.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6, x = 320 + 282 * std::cos(a), y = 320 + 282 * std::sin(a);
        const double deg = a * 180 / kPi + 90;
        s.Begin("translate(" + Num(x) + " " + Num(y) + ") rotate(" + Num(deg) + ")");
        s.Path(PathD().M(0, -16).Q(12, 0, 0, 16).Q(-12, 0, 0, -16).Z(),
               Svg::Fill(i % 2 ? kLeaf : Light(kLeaf, 0.3)));
        s.End();
    }
    s.Circle(320, 320, 252, s.Ol(kCream));
    s.Circle(320, 320, 232, Svg::Line(Light(kAcorn, 0.6), 5));
    return Make("WheelBackground", "gameplay", s);
}

// A darker copy, 6 units lower, shows below the disc as its thickness. It ends at y 158, just
// inside the 160 canvas.
Sprite Bubble(const std::string& key, Rgb c) {
    Svg s(160, 160, 6);
    s.Circle(80, 86, 72, Svg::Fill(Dark(c, 0.35)));
    s.Circle(80, 80, 72, s.Ol(c));
    s.Ellipse(62, 40, 26, 11, Svg::Fill(kCream, 0.5));
    return Make(key, "gameplay", s);
}

// The inset of 2.5 is half the line width of 5, so the outline stays inside the picture: 2.5 + 123
// + 2.5 makes 128. The darker slab lies 5.5 lower and shows as the bottom edge.
Sprite Cell(const std::string& key, Rgb c) {
    Svg s(128, 128, 5);
    s.Rect(2.5, 8, 123, 117.5, 20, Svg::Fill(Dark(c, 0.3)));
    s.Rect(2.5, 2.5, 123, 117.5, 20, s.Ol(c));
    return Make(key, "gameplay", s);
}

Sprite PreviewBubble() {
    Svg s(400, 120, 6);
    s.SetStretch(true);
    // The radius of 57 is half the height of 114, which makes both ends full half circles.
    s.Rect(3, 3, 394, 114, 57, s.Ol(kCream));
    s.Rect(40, 16, 220, 14, 7, Svg::Fill(Light(kAcorn, 0.7)));
    return Make("WordPreviewBubble", "gameplay", s);
}

// Painted from back to front: tails, folds, then the band that hides their inner ends. The left
// and right shapes mirror each other about x = 320, so an x on one side and its partner add up to
// 640, such as 110 and 530. Change both together.
Sprite Ribbon(const std::string& key, Rgb c) {
    Svg s(640, 220, 7);
    const Rgb tail = Dark(c, 0.25);
    s.Path(PathD().M(110, 90).L(10, 110).L(50, 150).L(16, 196).L(140, 184).Z(), s.Ol(tail));
    s.Path(PathD().M(530, 90).L(630, 110).L(590, 150).L(624, 196).L(500, 184).Z(), s.Ol(tail));
    s.Path(PathD().M(100, 170).L(140, 184).L(150, 150).Z(), Svg::Fill(Dark(c, 0.5)));
    s.Path(PathD().M(540, 170).L(500, 184).L(490, 150).Z(), Svg::Fill(Dark(c, 0.5)));
    // The lower edge is the upper one moved down by 110, control point included, so the band keeps
    // the same height along its bend: 30 to 140 in the middle, 60 to 170 at the ends.
    s.Path(PathD().M(80, 60).Q(320, 0, 560, 60).L(560, 170).Q(320, 110, 80, 170).Z(), s.Ol(c));
    s.Path(PathD().M(100, 76).Q(320, 26, 540, 76), Svg::Line(kCream, 6, 0.45));
    s.Path(PathD().M(100, 154).Q(320, 102, 540, 154), Svg::Line(Dark(c, 0.3), 5, 0.6));
    return Make(key, "gameplay", s);
}

// Laurel of golden leaves, the left one; the right wing mirrors it.
Sprite Wing(const std::string& key, bool right) {
    Svg s(220, 240, 5);
    if (right) {
        // Maps x to 220 - x, so the stem's foot at 196 lands on 24. The group stays open round the
        // whole drawing and needs its own End below.
        s.Begin("translate(220 0) scale(-1 1)");
    }
    // Stem: a quadratic curve from the lower right up to the top.
    const double x0 = 196, y0 = 228, x1 = 40, y1 = 196, x2 = 104, y2 = 44;
    s.Path(PathD().M(x0, y0).Q(x1, y1, x2, y2), Svg::Line(Dark(kSun, 0.45), 8));
    for (int i = 0; i < 6; ++i) {
        // t runs from 0.12 to 0.97 along the stem, and x and y are the point of the quadratic
        // curve there.
        const double t = 0.12 + i * 0.17, u = 1 - t;
        const double x = u * u * x0 + 2 * u * t * x1 + t * t * x2;
        const double y = u * u * y0 + 2 * u * t * y1 + t * t * y2;
        // The derivative of the same curve gives the stem's direction, so the leaves follow its
        // bend.
        const double dx = 2 * u * (x1 - x0) + 2 * t * (x2 - x1);
        const double dy = 2 * u * (y1 - y0) + 2 * t * (y2 - y1);
        const double deg = std::atan2(dy, dx) * 180 / kPi;
        for (int side : {-1, 1}) {
            // A pair of leaves opens 42 degrees to either side of the stem.
            s.Begin("translate(" + Num(x) + " " + Num(y) + ") rotate(" + Num(deg + side * 42) +
                    ")");
            // The ellipse starts at -1 on its own axis, so its base touches the stem. Adding the
            // side to i gives the two leaves of a pair different golds and also alternates them
            // along each side.
            s.Ellipse(24, 0, 25, 10, s.Ol((i + (side > 0)) % 2 ? kSun : Light(kSun, 0.3)));
            s.End();
        }
    }
    // One more leaf closes the tip. Its -70 degrees is close to the stem's final direction, about
    // -67.
    s.Begin("translate(" + Num(x2) + " " + Num(y2) + ") rotate(-70)");
    s.Ellipse(20, 0, 22, 10, s.Ol(kSun));
    s.End();
    if (right) {
        s.End();
    }
    return Make(key, "gameplay", s);
}

Sprite RibbonStar() {
    Svg s(180, 180, 7);
    s.Path(StarPath(90, 96, 82, 40, 5), s.Ol(kSun));
    s.Path(StarPath(90, 96, 50, 24, 5), Svg::Fill(Light(kSun, 0.4)));
    s.Ellipse(66, 62, 12, 7, Svg::Fill(kCream, 0.7));
    return Make("RibbonStar", "gameplay", s);
}

// Both states share the bulb and the base, so one picture can replace the other without a jump.
// The lit one adds a glow, rays and a warm core.
Sprite Lamp(const std::string& key, bool lit) {
    Svg s(112, 144, 5);
    if (lit) {
        s.Circle(56, 52, 54, Svg::Fill(kSun, 0.35));
        // Rays start at radius 42, clear of the glass at 34. The one pointing straight down is
        // hidden by the metal base painted later.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4;
            s.Path(PathD()
                       .M(56 + 42 * std::cos(a), 52 + 42 * std::sin(a))
                       .L(56 + 52 * std::cos(a), 52 + 52 * std::sin(a)),
                   Svg::Line(kSun, 6));
        }
    }
    const Rgb glass = lit ? kBerry : Light(kSky, 0.78);
    // The arc's radius of 34 is half the distance from x 22 to 90, so the top is an exact half
    // circle round (56, 52), the centre of the glow and the rays.
    s.Path(
        PathD().M(40, 88).Q(22, 74, 22, 52).A(34, 34, 0, true, true, 90, 52).Q(90, 74, 72, 88).Z(),
        s.Ol(glass));
    if (lit) {
        s.Circle(56, 54, 18, Svg::Fill(kSun, 0.8));
    }
    s.Path(PathD().M(46, 64).L(52, 52).L(56, 62).L(60, 52).L(66, 64),
           Svg::Line(lit ? kCream : Mix(kCream, kBark, 0.45), 4));
    s.Ellipse(40, 38, 7, 11, Svg::Fill(kCream, 0.7));
    const Rgb metal = Mix(kCream, kBark, 0.4);
    s.Rect(38, 88, 36, 16, 4, s.Ol(metal));
    s.Rect(42, 104, 28, 14, 4, s.Ol(Dark(metal, 0.2)));
    s.Rect(48, 118, 16, 10, 5, s.Ol(kBark));
    return Make(key, "sudoku", s);
}

Sprite SudokuBoard() {
    Svg s(972, 972, 12);
    s.Rect(6, 14, 960, 952, 40, Svg::Fill(Dark(kAcorn, 0.3)));
    s.Rect(6, 6, 960, 952, 40, s.Ol(kCream));
    // The grid is 940 wide and starts at 16, so a cell is about 104.4. Code that places digits
    // over this picture has to use the same numbers.
    const double cell = 940.0 / 9, o = 16;
    for (int i = 1; i < 9; ++i) {
        const double v = o + i * cell;
        const bool thick = i % 3 == 0;
        const Style st = Svg::Line(thick ? kAcorn : Light(kAcorn, 0.55), thick ? 8 : 3);
        s.Path(PathD().M(v, o).L(v, o + 940).M(o, v).L(o + 940, v), st);
    }
    return Make("SudokuBoard", "sudoku", s);
}

Sprite PadKey() {
    Svg s(112, 128, 5);
    s.Rect(2.5, 10, 107, 115.5, 24, Svg::Fill(Dark(kAcorn, 0.2)));
    s.Rect(2.5, 2.5, 107, 115.5, 24, s.Ol(Light(kSun, 0.55)));
    s.Rect(16, 12, 80, 12, 6, Svg::Fill(kCream, 0.7));
    return Make("SudokuKey", "sudoku", s);
}

// The ring round the lucky wheel, whole within its picture: the disc of the
// wheel ends on the ring's middle line, 364 of 400 from the centre.
Sprite SpinFrame() {
    Svg s(800, 800, 10);
    // A stroke of 64 centred on radius 364 covers 332 to 396, inside the 400 available. The 44
    // wide stroke on top leaves 10 of bark showing on each side.
    s.Circle(400, 400, 364, Svg::Line(kBark, 64));
    s.Circle(400, 400, 364, Svg::Line(kAcorn, 44));
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        s.Circle(400 + 364 * std::cos(a), 400 + 364 * std::sin(a), 11,
                 s.Ol(i % 2 ? kSun : kCream, 0.5));
    }
    return Make("LuckySpinFrame", "gameplay", s);
}

Sprite SpinPointer() {
    Svg s(120, 160, 7);
    // The tip at (60, 152) points down, and the large arc rounds off the top.
    s.Path(PathD().M(60, 152).L(16, 60).A(48, 48, 0, true, true, 104, 60).Z(), s.Ol(kBerry));
    s.Circle(60, 50, 18, s.Ol(kCream));
    return Make("LuckySpinPointer", "gameplay", s);
}

Sprite SpinHub() {
    Svg s(180, 180, 7);
    s.Circle(90, 90, 84, s.Ol(kSun));
    s.Path(StarPath(90, 92, 50, 22, 5), s.Ol(kEmber, 0.7));
    return Make("LuckySpinHub", "gameplay", s);
}

Sprite Sparkle() {
    Svg s(96, 96, 0);
    // The control points sit near the centre, which pulls the sides in and leaves four thin rays
    // that reach the edges of the picture.
    s.Path(
        PathD().M(48, 0).Q(54, 42, 96, 48).Q(54, 54, 48, 96).Q(42, 54, 0, 48).Q(42, 42, 48, 0).Z(),
        Svg::Fill(kSun));
    s.Circle(48, 48, 10, Svg::Fill(kCream));
    return Make("Sparkle", "gameplay", s);
}

// White bases that the engine tints (radial fills, cell highlights).
Sprite WhiteShape(const std::string& key, bool circle) {
    // The shapes fill the picture from edge to edge, with no room kept for an outline: the
    // circle's radius of 64 is half of 128.
    Svg s(128, 128, 0);
    if (circle) {
        s.Circle(64, 64, 64, {"#FFFFFF", "", 0, 1});
    } else {
        s.Rect(0, 0, 128, 128, 18, {"#FFFFFF", "", 0, 1});
    }
    return Make(key, "gameplay", s);
}

}  // namespace

// The order here is the order of the entries in the catalogue.
void AddGameplay(Sprites& out) {
    out.push_back(WheelBackground());
    out.push_back(Bubble("LetterBubble", kSun));
    out.push_back(Bubble("LetterBubbleSelected", kEmber));
    out.push_back(PreviewBubble());
    out.push_back(Cell("GridCell", kCream));
    out.push_back(Cell("GridCellFilled", Light(kSun, 0.2)));
    out.push_back(Cell("GridCellHint", Light(kLeaf, 0.35)));
    out.push_back(Ribbon("RedRibbon", kBerry));
    out.push_back(Ribbon("BlueRibbon", kSky));
    out.push_back(Wing("RibbonWingLeft", false));
    out.push_back(Wing("RibbonWingRight", true));
    out.push_back(RibbonStar());
    out.push_back(Lamp("SudokuLampOn", true));
    out.push_back(Lamp("SudokuLampOff", false));
    out.push_back(SudokuBoard());
    out.push_back(PadKey());
    out.push_back(SpinFrame());
    out.push_back(SpinPointer());
    out.push_back(SpinHub());
    out.push_back(Sparkle());
    out.push_back(WhiteShape("WhiteCircle", true));
    out.push_back(WhiteShape("WhiteSquare", false));
}

}  // namespace art
