// Ten trees for the level map ("Tree1".."Tree10"). Each stands on a 256 x 384
// canvas with the foot of its trunk at (128, 372).
#include <cmath>
#include <functional>

#include "tools/art/IconKit.h"

namespace art {
namespace {

// Draws ten tree pictures as SVG text and appends them to a sprite list. Small helpers each paint
// one part around a shared foot point, a table of lambdas combines them into whole trees, and
// AddTrees runs the table in order and names each result by its position. Later shapes paint over
// earlier ones, so a design goes from the ground up: shadow, trunk, foliage, then whatever lies on
// the leaves.
constexpr double kFootX = 128, kFootY = 372;

// The half height of 12 uses up the room below the foot, 372 + 12 = 384; a taller shadow would be
// cut off.
void Shadow(Svg& s, double rx) {
    s.Ellipse(kFootX, kFootY, rx, 12, Svg::Fill(kBark, 0.2));
}

// w is the width at the top and the foot flares to 1.6 times that, so w = 40 gives a base 64 wide.
// top is a y coordinate: a smaller number makes a taller trunk.
void Trunk(Svg& s, double top, double w, Rgb c = kAcorn) {
    s.Path(PathD()
               .M(kFootX - w * 0.8, kFootY)
               .Q(kFootX - w * 0.45, kFootY - 20, kFootX - w * 0.5, top)
               .L(kFootX + w * 0.5, top)
               .Q(kFootX + w * 0.45, kFootY - 20, kFootX + w * 0.8, kFootY)
               .Z(),
           s.Ol(c));
}

// A leafy crown made of overlapping outlined circles with a light top.
void Crown(Svg& s, const std::vector<double>& circles, Rgb c) {
    // circles is a flat run of x, y, radius triples; an incomplete triple at the end is ignored.
    for (size_t i = 0; i + 2 < circles.size(); i += 3) {
        s.Circle(circles[i], circles[i + 1], circles[i + 2], s.Ol(c));
    }
    // Filling the circles again, half a line width smaller, hides the outlines that run through
    // the overlaps and keeps the rim of the whole crown. This needs its own loop, or a later
    // circle's outline would cross an earlier fill.
    for (size_t i = 0; i + 2 < circles.size(); i += 3) {
        s.Circle(circles[i], circles[i + 1], circles[i + 2] - s.LineWidth() / 2, Svg::Fill(c));
    }
    for (size_t i = 0; i + 2 < circles.size(); i += 3) {
        const double r = circles[i + 2];
        s.Ellipse(circles[i] - r * 0.3, circles[i + 1] - r * 0.35, r * 0.35, r * 0.2,
                  Svg::Fill(kCream, 0.25));
    }
}

void Fruits(Svg& s, unsigned seed, int n, double cx, double cy, double r, Rgb c) {
    Rand rnd(seed);
    for (int i = 0; i < n; ++i) {
        // The square root spreads the fruit evenly over the disc: a draw of 0.25 lands at half the
        // radius, which encloses a quarter of the area. The angle is drawn first; swapping the two
        // draws would move the fruit.
        const double a = rnd.Range(0, 2 * kPi), d = r * std::sqrt(rnd.Next());
        s.Circle(cx + d * std::cos(a), cy + d * std::sin(a), 9, s.Ol(c, 0.6));
    }
}

// y is the height of the two lower corners and y - h that of the tip. The bottom edge sags by 8,
// half the way to its control point.
void Tier(Svg& s, double y, double half, double h, Rgb c) {
    s.Path(PathD()
               .M(kFootX, y - h)
               .Q(kFootX + half * 0.5, y - h * 0.4, kFootX + half, y)
               .Q(kFootX, y + 16, kFootX - half, y)
               .Q(kFootX - half * 0.5, y - h * 0.4, kFootX, y - h)
               .Z(),
           s.Ol(c));
}

using Draw = std::function<void(Svg&)>;

// Position in this list decides the name, so inserting or reordering entries renames trees; add
// new ones at the end.
const std::vector<Draw>& Designs() {
    static const std::vector<Draw> designs = {
        // 1: round oak.
        [](Svg& s) {
            Shadow(s, 80);
            Trunk(s, 200, 40);
            Crown(s, {128, 150, 84, 66, 196, 56, 192, 196, 58, 128, 92, 60}, kLeaf);
        },
        // 2: pine.
        [](Svg& s) {
            Shadow(s, 70);
            Trunk(s, 300, 30, Dark(kAcorn, 0.15));
            // The lowest tier comes first so the next can overlap it: this tip, at 310 - 120 =
            // 190, disappears under the tier based at 230.
            Tier(s, 310, 100, 120, kForest);
            Tier(s, 230, 82, 110, Light(kForest, 0.1));
            Tier(s, 150, 62, 110, Light(kForest, 0.2));
        },
        // 3: cypress.
        [](Svg& s) {
            Shadow(s, 46);
            Trunk(s, 320, 22);
            s.Path(PathD()
                       .M(128, 20)
                       .Q(196, 150, 170, 300)
                       .Q(128, 346, 86, 300)
                       .Q(60, 150, 128, 20)
                       .Z(),
                   s.Ol(kForest));
            s.Path(PathD().M(118, 80).Q(96, 170, 108, 270), Svg::Line(Light(kForest, 0.35), 10));
        },
        // 4: autumn maple.
        [](Svg& s) {
            Shadow(s, 80);
            Trunk(s, 210, 36);
            Crown(s, {128, 160, 80, 70, 200, 54, 186, 204, 56, 96, 108, 52, 162, 104, 54}, kEmber);
        },
        // 5: pomegranate, with red fruit.
        [](Svg& s) {
            Shadow(s, 84);
            Trunk(s, 230, 34);
            Crown(s, {128, 170, 76, 62, 200, 52, 194, 200, 52, 128, 104, 56}, Dark(kLeaf, 0.12));
            Fruits(s, 5, 9, 128, 170, 90, kBerry);
        },
        // 6: birch.
        [](Svg& s) {
            Shadow(s, 60);
            Trunk(s, 150, 30, kCream);
            for (double y : {200.0, 250.0, 300.0, 340.0}) {
                s.Path(PathD().M(116, y).L(130, y + 4), Svg::Line(kBark, 6));
            }
            Crown(s, {128, 120, 64, 84, 156, 44, 172, 156, 46, 128, 70, 46}, Light(kLeaf, 0.3));
        },
        // 7: twin bush-tree.
        [](Svg& s) {
            Shadow(s, 90);
            s.Path(PathD().M(128, 360).L(92, 250).M(128, 360).L(170, 240), Svg::Line(kBark, 22));
            // The same branches, narrower, leave a dark edge of (22 - 10) / 2 = 6 on each side.
            // Both branches get their dark pass first, so no edge cuts across the fork.
            s.Path(PathD().M(128, 360).L(92, 250).M(128, 360).L(170, 240), Svg::Line(kAcorn, 10));
            Trunk(s, 320, 30);
            Crown(s, {86, 210, 62, 172, 190, 64, 128, 150, 56}, kLeaf);
        },
        // 8: golden autumn.
        [](Svg& s) {
            Shadow(s, 80);
            Trunk(s, 220, 34, Dark(kAcorn, 0.1));
            Crown(s, {128, 150, 78, 68, 196, 52, 188, 196, 54, 128, 96, 50}, kSun);
            Fruits(s, 8, 6, 128, 160, 80, kEmber);
        },
        // 9: willow with hanging strands.
        [](Svg& s) {
            Shadow(s, 88);
            Trunk(s, 160, 34);
            Crown(s, {128, 130, 82, 60, 160, 50, 196, 160, 50}, Mix(kLeaf, kForest, 0.35));
            for (int i = 0; i < 7; ++i) {
                const double x = 52 + i * 25;
                // Strands start at y 170, inside the crown, and share its colour so that they seem
                // to grow out of it.
                s.Path(PathD().M(x, 170).Q(x - 8, 240, x + 2, 300), Svg::Line(kBark, 16));
                s.Path(PathD().M(x, 170).Q(x - 8, 240, x + 2, 300),
                       Svg::Line(Mix(kLeaf, kForest, 0.35), 8));
            }
        },
        // 10: the old oak with a squirrel's door and acorns.
        [](Svg& s) {
            Shadow(s, 96);
            Trunk(s, 190, 64, Dark(kAcorn, 0.1));
            s.Ellipse(128, 290, 18, 26, s.Ol(kBark, 0.6));
            Crown(s, {128, 140, 86, 68, 190, 54, 188, 190, 56, 92, 86, 48, 166, 84, 50}, kForest);
            Acorn(s, 84, 170, 14);
            Acorn(s, 176, 130, 14);
            Acorn(s, 120, 80, 13);
        },
    };
    return designs;
}

}  // namespace

void AddTrees(Sprites& out) {
    const auto& designs = Designs();
    for (size_t i = 0; i < designs.size(); ++i) {
        Svg s(256, 384, 6);
        designs[i](s);
        const std::string key = "Tree" + std::to_string(i + 1);
        out.push_back({key, {"Map", "Tree"}, "map/trees/" + key + ".svg", s.Str()});
    }
}

}  // namespace art
