// Full-screen backgrounds (1080 x 1920, portrait). They have no outlines and low
// contrast, so the outlined interface reads clearly on top of them.
#include <cmath>

#include "tools/art/IconKit.h"

namespace art {
namespace {

// The scenes also use literal coordinates made for this size, so changing these two does not
// rescale the pictures.
constexpr double W = 1080, H = 1920;
const std::vector<std::string> kBg = {"Background"};

void Cloud(Svg& s, double x, double y, double k, double opacity) {
    const Style st = Svg::Fill(kCream, opacity);
    // The shapes are drawn round (0, 0), scaled by k and then moved, so x and y are not scaled.
    // With x = 500 and k = 1.2 the base spans 392 to 608. All parts share one opacity, so overlaps
    // look denser when it is below 1.
    s.Begin("translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(k) + ")");
    s.Rect(-90, 0, 180, 44, 22, st);
    s.Circle(-44, 4, 40, st).Circle(10, -12, 54, st).Circle(60, 8, 34, st);
    s.End();
}

// A band of land whose top edge rolls through the given heights.
void Hills(Svg& s, const std::vector<double>& tops, Rgb c) {
    std::vector<double> xy;
    // Needs at least two heights, as one would divide by zero and none would read past the end.
    // Five heights give steps of 270 px.
    const double step = W / (tops.size() - 1);
    PathD p;
    // The land starts 10 px beyond the left edge and ends 10 px beyond the right, so no gap shows
    // at the sides.
    p.M(0, H).L(-10, tops[0]);
    for (size_t i = 1; i < tops.size(); ++i) {
        const double xa = (i - 1) * step, xb = i * step;
        // Both control points sit halfway across the step, one at each height, so the curve is
        // level at every joint and the bands roll without kinks. From 1100 to 1000 in the first
        // step, they are (135, 1100) and (135, 1000).
        p.C(xa + step * 0.5, tops[i - 1], xb - step * 0.5, tops[i], xb, tops[i]);
    }
    p.L(W + 10, H).Z();
    s.Path(p, Svg::Fill(c));
}

void Pine(Svg& s, double x, double y, double h, Rgb c) {
    // x and y mark the middle of the base; the width follows the height, so h = 110 gives a base
    // of about 70.
    s.Path(PathD().M(x, y - h).L(x + h * 0.32, y).L(x - h * 0.32, y).Z(), Svg::Fill(c));
}

void RoundTree(Svg& s, double x, double y, double r, Rgb trunk, Rgb crown) {
    // y is the ground line. With r = 100 the trunk runs from 90 above it to 10 below, and the
    // crown, painted afterwards, hides the trunk's top and reaches 250 above the ground.
    s.Rect(x - r * 0.16, y - r * 0.9, r * 0.32, r * 1.0, r * 0.1, Svg::Fill(trunk));
    s.Circle(x, y - r * 1.5, r, Svg::Fill(crown));
    s.Circle(x - r * 0.6, y - r * 1.1, r * 0.6, Svg::Fill(crown));
    s.Circle(x + r * 0.6, y - r * 1.15, r * 0.62, Svg::Fill(crown));
}

void Flowers(Svg& s, unsigned seed, double top, double bottom, int count) {
    Rand r(seed);
    const Rgb petals[3] = {kCream, kSun, Light(kBerry, 0.3)};
    for (int i = 0; i < count; ++i) {
        // One stream supplies x and then y for each flower, so an extra draw here would move all
        // later ones. The margin of 30 exceeds a flower's reach of 9 + 7 = 16, so no petal is cut
        // off at the sides.
        const double x = r.Range(30, W - 30), y = r.Range(top, bottom);
        const Rgb c = petals[i % 3];
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * kPi / 5;
            s.Circle(x + 9 * std::cos(a), y + 9 * std::sin(a), 7, Svg::Fill(c));
        }
        // Yellow petals, where i % 3 is 1, get an orange centre, since a yellow one would vanish
        // in them.
        s.Circle(x, y, 5, Svg::Fill(i % 3 == 1 ? kEmber : kSun));
    }
}

void GrassTufts(Svg& s, unsigned seed, double top, double bottom, int count, Rgb c) {
    Rand r(seed);
    for (int i = 0; i < count; ++i) {
        const double x = r.Range(20, W - 20), y = r.Range(top, bottom);
        GrassTuft(s, x, y, c);
    }
}

Sprite Menu() {
    Svg s(W, H, 0);
    s.Rect(0, 0, W, H, 0, Svg::Fill(Light(kSky, 0.12)));
    s.Ellipse(540, 1050, 1000, 520, Svg::Fill(Light(kSky, 0.4)));
    s.Circle(800, 420, 180, Svg::Fill(kSun, 0.25)).Circle(800, 420, 112, Svg::Fill(kSun));
    Cloud(s, 500, 250, 1.2, 0.9);
    Cloud(s, 620, 620, 0.9, 0.8);
    Cloud(s, 960, 200, 0.8, 0.7);
    // The scene is painted from back to front. The share of sky colour in the bands falls from
    // 0.45 to 0.2 to none, which makes the farther hills look hazy.
    Hills(s, {1100, 1000, 1060, 960, 1040}, Mix(kLeaf, kSky, 0.45));
    const Rgb far = Mix(kForest, kSky, 0.45);
    for (int i = 0; i < 14; ++i) {
        // Sine and cosine with unrelated steps vary the base between 1030 and 1090 and the height
        // between 80 and 140, so the row looks irregular without random numbers.
        const double x = 40 + i * 78, y = 1060 + 30 * std::sin(i * 1.3);
        Pine(s, x, y, 110 + 30 * std::cos(i * 2.1), far);
    }
    Hills(s, {1260, 1320, 1240, 1300, 1230}, Mix(kLeaf, kSky, 0.2));
    Hills(s, {1500, 1440, 1480, 1420, 1470}, kLeaf);
    Hills(s, {1700, 1660, 1690, 1650, 1680}, Dark(kLeaf, 0.12));
    // Starts below 1500, the lowest point of the leaf-coloured band's edge, so that no tuft stands
    // in front of the farther hills.
    GrassTufts(s, 7, 1520, 1900, 40, Dark(kLeaf, 0.2));
    Flowers(s, 11, 1560, 1880, 24);
    // A big tree at each side frames the menu.
    s.Path(PathD()
               .M(-40, 1800)
               .L(-40, 300)
               .L(110, 300)
               .Q(100, 1100, 150, 1640)
               .Q(170, 1740, 250, 1800)
               .Z(),
           Svg::Fill(kAcorn));
    s.Path(PathD().M(60, 700).Q(50, 1100, 90, 1500), Svg::Line(Dark(kAcorn, 0.25), 10, 0.6));
    s.Path(PathD().M(20, 900).Q(10, 1200, 30, 1400), Svg::Line(Dark(kAcorn, 0.25), 8, 0.5));
    s.Ellipse(70, 1050, 22, 34, Svg::Fill(Dark(kAcorn, 0.6)));
    // The crown comes after the trunk and covers its flat top at y = 300.
    s.Circle(60, 260, 230, Svg::Fill(kForest)).Circle(250, 130, 190, Svg::Fill(kForest));
    s.Circle(120, 90, 150, Svg::Fill(Light(kForest, 0.15)));
    s.Circle(340, 60, 120, Svg::Fill(Light(kLeaf, 0.05)));
    s.Circle(1040, 1560, 170, Svg::Fill(Dark(kLeaf, 0.25)))
        .Circle(900, 1620, 120, Svg::Fill(Dark(kLeaf, 0.25)));
    s.Circle(980, 1540, 26, Svg::Fill(kBerry)).Circle(900, 1580, 22, Svg::Fill(kBerry));
    return {"BgMenu", kBg, "backgrounds/BgMenu.svg", s.Str()};
}

Sprite Gameplay() {
    Svg s(W, H, 0);
    s.Rect(0, 0, W, H, 0, Svg::Fill(Light(kLeaf, 0.55)));
    // The sky stops at y = 900; below it the leaf tint painted first remains as distant ground.
    s.Rect(0, 0, W, 900, 0, Svg::Fill(Light(kSky, 0.5)));
    const Rgb far = Light(Mix(kForest, kLeaf, 0.5), 0.35);
    for (int i = 0; i < 9; ++i) {
        RoundTree(s, 60 + i * 126, 1000 + 40 * std::sin(i * 1.7), 90 + 20 * std::cos(i * 1.1),
                  Light(kAcorn, 0.4), far);
    }
    Hills(s, {1020, 980, 1010, 970, 1000}, Light(kLeaf, 0.3));
    s.Ellipse(540, 1500, 560, 300, Svg::Fill(Light(kSun, 0.6), 0.7));
    GrassTufts(s, 3, 1060, 1880, 26, Light(kLeaf, 0.1));
    Flowers(s, 5, 1100, 1880, 10);
    // Leafy canopy along the top edge.
    const Rgb canopy[2] = {kForest, Light(kForest, 0.2)};
    for (int i = 0; i < 9; ++i) {
        // Circles of radius 130 every 135 px overlap into an unbroken edge from 0 to 1080, and the
        // alternating greens keep neighbours apart.
        s.Circle(i * 135, 10 + 40 * std::sin(i * 2.3), 130, Svg::Fill(canopy[i % 2]));
    }
    for (int i = 0; i < 6; ++i) {
        s.Circle(60 + i * 200, 150 + 20 * std::cos(i * 1.9), 60, Svg::Fill(kLeaf, 0.9));
    }
    return {"BgGameplay", kBg, "backgrounds/BgGameplay.svg", s.Str()};
}

Sprite Map() {
    Svg s(W, H, 0);
    s.Rect(0, 0, W, H, 0, Svg::Fill(kLeaf));
    GrassTufts(s, 21, 40, 1900, 60, Dark(kLeaf, 0.12));
    Flowers(s, 23, 40, 1900, 20);
    return {"BgMap", kBg, "backgrounds/BgMap.svg", s.Str()};
}

Sprite Load() {
    Svg s(W, H, 0);
    s.Rect(0, 0, W, H, 0, Svg::Fill(kEmber));
    for (int i = 0; i < 18; ++i) {
        // Each ray is 10 degrees wide and they start 20 degrees apart, so 18 of them fill the
        // circle with equal gaps. R only has to exceed the distance to the farthest corner, about
        // 1225 px from (540, 820).
        const double a0 = i * kPi / 9, a1 = a0 + kPi / 18, R = 2200;
        s.Path(PathD()
                   .M(540, 820)
                   .L(540 + R * std::cos(a0), 820 + R * std::sin(a0))
                   .L(540 + R * std::cos(a1), 820 + R * std::sin(a1))
                   .Z(),
               Svg::Fill(Light(kEmber, 0.2)));
    }
    s.Circle(540, 820, 330, Svg::Fill(Light(kSun, 0.3), 0.6));
    s.Circle(540, 820, 250, Svg::Fill(Light(kSun, 0.5)));
    // The land goes over the rays and hides their lower part.
    Hills(s, {1640, 1600, 1630, 1590, 1620}, kLeaf);
    Hills(s, {1760, 1730, 1750, 1720, 1740}, Dark(kLeaf, 0.15));
    GrassTufts(s, 31, 1660, 1900, 18, Dark(kLeaf, 0.28));
    return {"BgLoad", kBg, "backgrounds/BgLoad.svg", s.Str()};
}

}  // namespace

void AddBackgrounds(Sprites& out) {
    out.push_back(Menu());
    out.push_back(Gameplay());
    out.push_back(Map());
    out.push_back(Load());
}

}  // namespace art
