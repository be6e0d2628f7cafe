// The level map: eight portrait tiles (1080 x 1920) that stack into an endless
// map, and the level marks drawn over them. Each tile's winding path enters at
// the bottom centre and leaves at the top centre, heading straight up, so any
// tile joins any other. The ten level spots and a few tree spots of each tile
// are written to sprites/map/tile-layout.json for the map scene.
#include <algorithm>
#include <cmath>

#include "tools/art/IconKit.h"

namespace art {
namespace {

// With ten levels to a tile, the spacing is 192.
constexpr double W = 1080, H = 1920, kSpacing = H / 10;
constexpr double kPathHalf = 66;  // half width of the sand path
constexpr double kTreeScale = kMapTreeScale;
const Rgb kSand = Light(kSun, 0.5);
const std::vector<std::string> kMap = {"Map"};

// The x of each level spot, lowest first; the y follow from the spacing.
constexpr double kRows[8][10] = {
    {540, 720, 820, 700, 480, 300, 280, 440, 640, 600},
    {600, 440, 280, 300, 480, 700, 820, 740, 540, 460},
    {460, 300, 320, 520, 760, 800, 620, 400, 300, 480},
    {480, 680, 800, 780, 580, 360, 260, 380, 600, 620},
    {620, 780, 700, 480, 300, 320, 540, 760, 740, 560},
    {560, 380, 260, 340, 560, 780, 800, 620, 420, 460},
    {460, 640, 800, 760, 560, 340, 280, 420, 640, 620},
    {620, 460, 300, 280, 460, 680, 820, 760, 560, 480},
};

// A point in tile pixels with y down; the curve code also uses it for tangents.
struct Pt {
    double x, y;
};

// Level 0 is at y 1824 and level 9 at 96. Half a spacing is left at each end, so the step from one
// tile to the next is 96 + 96, the same 192 as inside a tile.
double LevelY(int i) {
    return H - kSpacing / 2 - kSpacing * i;
}

// tile must be from 0 to 7, a row of kRows.
std::vector<Pt> Spots(int tile) {
    std::vector<Pt> p;
    for (int i = 0; i < 10; ++i) {
        p.push_back({kRows[tile][i], LevelY(i)});
    }
    return p;
}

// Cubic pieces through the bottom entry, the ten spots and the top exit, with
// vertical tangents at both ends (Catmull-Rom inside).
std::vector<Pt> Controls(const std::vector<Pt>& spots) {
    // Twelve knots in all: the entry, ten spots and the exit.
    std::vector<Pt> k = {{W / 2, H}};
    k.insert(k.end(), spots.begin(), spots.end());
    k.push_back({W / 2, 0});
    std::vector<Pt> t(k.size());
    // Straight up, as y grows downward. Both ends use the same tangent, so the path crosses from
    // one tile to the next without a kink.
    t.front() = t.back() = {0, -kSpacing};
    for (size_t i = 1; i + 1 < k.size(); ++i) {
        // The tangent at a spot is half the step between its neighbours. For the first spot of
        // tile 0 these are (540, 1920) and (720, 1632), which gives (90, -144).
        t[i] = {(k[i + 1].x - k[i - 1].x) / 2, (k[i + 1].y - k[i - 1].y) / 2};
    }
    std::vector<Pt> c;  // p0, c1, c2, p1, c1, c2, p2 ...
    c.push_back(k[0]);
    // Turns each pair of knots and tangents into a cubic Bezier piece, whose handles are a third
    // of the tangents. The first handle of tile 0 is (540, 1920 - 64) = (540, 1856). Eleven pieces
    // share their end knots, so the result holds 1 + 3 * 11 = 34 points.
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        c.push_back({k[i].x + t[i].x / 3, k[i].y + t[i].y / 3});
        c.push_back({k[i + 1].x - t[i + 1].x / 3, k[i + 1].y - t[i + 1].y / 3});
        c.push_back(k[i + 1]);
    }
    return c;
}

// Expects the layout made by Controls: one start point, then three points for each piece.
std::string CurvePath(const std::vector<Pt>& c) {
    PathD p;
    p.M(c[0].x, c[0].y);
    for (size_t i = 1; i + 2 < c.size(); i += 3) {
        p.C(c[i].x, c[i].y, c[i + 1].x, c[i + 1].y, c[i + 2].x, c[i + 2].y);
    }
    return p;
}

// Turns the drawn curve into points for the distance tests, 24 to a piece and 264 in all. t stops
// at 23 / 24 because the next piece begins with that end point; the exit at the very top is
// therefore left out.
std::vector<Pt> Sample(const std::vector<Pt>& c) {
    std::vector<Pt> out;
    for (size_t i = 0; i + 3 < c.size(); i += 3) {
        for (int k = 0; k < 24; ++k) {
            const double t = k / 24.0, u = 1 - t;
            out.push_back({u * u * u * c[i].x + 3 * u * u * t * c[i + 1].x +
                               3 * u * t * t * c[i + 2].x + t * t * t * c[i + 3].x,
                           u * u * u * c[i].y + 3 * u * u * t * c[i + 1].y +
                               3 * u * t * t * c[i + 2].y + t * t * t * c[i + 3].y});
        }
    }
    return out;
}

// Measures to the nearest sample rather than to the curve itself, so the result can be slightly
// too large. An empty list gives 1e9, which counts as far away.
double Distance(const std::vector<Pt>& pts, double x, double y) {
    double best = 1e9;
    for (const Pt& p : pts) {
        best = std::min(best, std::hypot(p.x - x, p.y - y));
    }
    return best;
}

// Clear of the path (and of the given spots) over the box from (x - hw, y - h) to (x + hw, y).
bool Clear(const std::vector<Pt>& path, const std::vector<Pt>& taken, double x, double y, double hw,
           double h, double margin) {
    // Tests nine points of the box: its corners, the middles of its sides and its centre. The
    // samples follow the middle of the path, so half its width is added to the margin.
    for (double fy : {0.0, 0.5, 1.0}) {
        for (double fx : {-1.0, 0.0, 1.0}) {
            if (Distance(path, x + fx * hw, y - fy * h) < kPathHalf + margin) {
                return false;
            }
        }
    }
    for (const Pt& t : taken) {
        // Only a centre is known for each taken spot, so its size is assumed to be like that of
        // the new box. With hw and h both 70, two pieces clash when they are less than 160 apart
        // across and less than 90 apart down.
        if (std::abs(t.x - x) < hw * 2 + 20 && std::abs(t.y - y) < h + 20) {
            return false;
        }
    }
    return true;
}

std::vector<Pt> TreeSpots(const std::vector<Pt>& path, int tile) {
    std::vector<Pt> trees;
    // The box a tree needs at map scale: half its width, and its height above the foot of the
    // trunk.
    const double hw = 128 * kTreeScale, h = 384 * kTreeScale;
    // The seed depends on the tile alone, so the spots stay put between runs. Another seed or
    // another range moves the trees.
    Rand r(100 + tile);
    // Tries random places until four fit, and gives up after 400, so a crowded tile may get fewer.
    for (int attempt = 0; attempt < 400 && trees.size() < 4; ++attempt) {
        // Whole numbers keep the layout file tidy, and the range keeps the full box inside the
        // tile.
        const double x = std::round(r.Range(hw + 10, W - hw - 10));
        const double y = std::round(r.Range(h + 40, H - 60));
        if (Clear(path, trees, x, y, hw, h, 30)) {
            trees.push_back({x, y});
        }
    }
    // Lowest on the map first, the same order as the levels.
    std::sort(trees.begin(), trees.end(), [](const Pt& a, const Pt& b) { return a.y > b.y; });
    return trees;
}

void Flower(Svg& s, double x, double y, Rgb c) {
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * kPi / 5;
        s.Circle(x + 10 * std::cos(a), y + 10 * std::sin(a), 8, Svg::Fill(c));
    }
    s.Circle(x, y, 6, Svg::Fill(kEmber));
}

void Bush(Svg& s, double x, double y) {
    s.Ellipse(x, y + 6, 62, 14, Svg::Fill(kBark, 0.18));
    // The large middle ball comes last, in front of the two side balls.
    for (double d : {-30.0, 30.0, 0.0}) {
        s.Circle(x + d, y - (d == 0 ? 30 : 14), d == 0 ? 40 : 32, s.Ol(Dark(kLeaf, 0.2)));
    }
    // These circles have no outline and are smaller than the side balls. They paint over the
    // middle ball's outline where the balls overlap, so that the bush reads as one mass.
    s.Circle(x - 30, y - 14, 28, Svg::Fill(Dark(kLeaf, 0.2)))
        .Circle(x + 30, y - 14, 28, Svg::Fill(Dark(kLeaf, 0.2)));
    s.Circle(x - 8, y - 40, 8, Svg::Fill(kBerry)).Circle(x + 20, y - 26, 7, Svg::Fill(kBerry));
}

// (x, y) is the middle of the rock's base, and k scales its shape but not its outline.
void Rock(Svg& s, double x, double y, double k) {
    const Rgb stone = Mix(kCream, kBark, 0.32);
    s.Path(PathD()
               .M(x - 40 * k, y)
               .Q(x - 44 * k, y - 34 * k, x - 10 * k, y - 40 * k)
               .Q(x + 36 * k, y - 44 * k, x + 42 * k, y)
               .Z(),
           s.Ol(stone));
    s.Path(PathD().M(x - 20 * k, y - 28 * k).Q(x, y - 36 * k, x + 16 * k, y - 30 * k),
           Svg::Line(kCream, 5, 0.5));
}

// The cap reaches 4 below the top of the stem and is painted later, so the joint is hidden.
void Mushroom(Svg& s, double x, double y) {
    s.Rect(x - 8, y - 28, 16, 28, 6, s.Ol(kCream));
    s.Path(PathD()
               .M(x - 30, y - 24)
               .Q(x - 28, y - 58, x, y - 58)
               .Q(x + 28, y - 58, x + 30, y - 24)
               .Z(),
           s.Ol(kBerry));
    s.Circle(x - 10, y - 44, 5, Svg::Fill(kCream)).Circle(x + 12, y - 38, 4, Svg::Fill(kCream));
}

// Unlike the rock and the mushroom, the pond is centred on (x, y) and reaches below y as well.
void Pond(Svg& s, double x, double y) {
    s.Ellipse(x, y, 150, 70, s.Ol(Light(kSand, 0.2)));
    s.Ellipse(x, y + 4, 130, 56, Svg::Fill(kSky));
    s.Path(PathD().M(x - 70, y - 14).Q(x - 30, y - 26, x + 10, y - 18), Svg::Line(kCream, 6, 0.6));
    s.Circle(x + 60, y + 12, 20, s.Ol(Light(kLeaf, 0.1), 0.6));
    s.Circle(x - 40, y + 24, 15, s.Ol(Light(kLeaf, 0.1), 0.6));
}

void Log(Svg& s, double x, double y) {
    s.Rect(x - 90, y - 46, 180, 46, 22, s.Ol(kAcorn));
    s.Ellipse(x + 80, y - 23, 16, 23, s.Ol(Light(kAcorn, 0.45)));
    s.Path(PathD().M(x - 60, y - 30).L(x + 30, y - 30), Svg::Line(Dark(kAcorn, 0.3), 5));
}

using Deco = void (*)(Svg&, double, double);

// One feature per tile, so neighbouring tiles look different.
void Feature(Svg& s, int tile, double x, double y) {
    // The choice repeats after four tiles, so tiles 0 and 4 share a feature.
    switch (tile % 4) {
        case 0:
            for (int i = 0; i < 7; ++i) {
                // Seven flowers stand 30 apart, raised by 0, 60, 40, 20, 0, 60 and 40, which looks
                // scattered but is the same each time.
                Flower(s, x - 90 + i * 30, y - 20 * ((i * 3) % 4),
                       i % 2 ? kCream : Light(kBerry, 0.3));
            }
            break;
        case 1:
            Pond(s, x, y);
            break;
        case 2:
            Rock(s, x - 40, y, 1.2), Rock(s, x + 50, y + 10, 0.8), Mushroom(s, x + 10, y + 60);
            break;
        default:
            Log(s, x, y), Mushroom(s, x - 110, y + 10);
            break;
    }
}

// Fixes the path and the tree spots first, since all the decoration must avoid them. It then
// paints the ground, the path and the decoration in that order. The trees are not drawn here;
// their spots go into the layout for the map scene.
Sprite Tile(int tile, TileLayout& layout) {
    Svg s(W, H, 7);
    const std::vector<Pt> spots = Spots(tile);
    const std::vector<Pt> controls = Controls(spots);
    const std::vector<Pt> path = Sample(controls);
    const std::vector<Pt> trees = TreeSpots(path, tile);

    s.Rect(0, 0, W, H, 0, Svg::Fill(kLeaf));
    // One generator serves all the random drawing below, so adding or removing a draw changes
    // everything placed after it.
    Rand r(7 + tile);
    for (int i = 0; i < 10; ++i) {
        s.Ellipse(r.Range(100, W - 100), r.Range(200, H - 200), r.Range(90, 170), r.Range(50, 90),
                  Svg::Fill(Light(kLeaf, 0.18)));
    }
    for (int i = 0; i < 70; ++i) {
        GrassTuft(s, r.Range(30, W - 30), r.Range(50, H - 10), Dark(kLeaf, 0.14));
    }

    const std::string d = CurvePath(controls);
    // The same curve is stroked three times, from wide to narrow. The first is 148 wide and the
    // second 132, which leaves a dark border of 8 on each side.
    s.Path(d, Svg::Line(Dark(kSand, 0.3), kPathHalf * 2 + 16));
    s.Path(d, Svg::Line(kSand, kPathHalf * 2));
    s.Path(d, {"", Hex(Light(kSand, 0.45)), 10, 0.8});
    for (const Pt& p : spots) {
        s.Ellipse(p.x, p.y + 40, 70, 24, Svg::Fill(Dark(kSand, 0.2), 0.6));
    }

    // Scattered decoration and one feature, all clear of the path and the trees.
    std::vector<Pt> taken = trees;
    // Shifts the copy alone, so that decoration keeps a little further from the foot of a tree.
    // The layout still gets the unshifted spots.
    for (auto& t : taken) {
        t.y += 20;
    }
    // These lambdas capture nothing, which is what lets them turn into plain function pointers.
    const Deco small[3] = {[](Svg& s, double x, double y) { Bush(s, x, y); },
                           [](Svg& s, double x, double y) { Rock(s, x, y, 0.8); },
                           [](Svg& s, double x, double y) { Mushroom(s, x, y); }};
    int placed = 0, featured = 0;
    // The large feature must find room before small pieces are tried, and it does not count
    // towards their limit of six. After 600 attempts the tile is left with what it has.
    for (int attempt = 0; attempt < 600 && placed < 6; ++attempt) {
        const double x = r.Range(110, W - 110), y = r.Range(140, H - 80);
        const bool feature = featured == 0;
        const double hw = feature ? 160 : 70, h = feature ? 110 : 70;
        // The edge test matters for the feature, which needs x between 180 and 900. A small piece
        // starts at 110 with a half width of 70 and passes it anyway. The feature's box is moved
        // down by 60 to take in the parts drawn below y.
        if (x - hw < 20 || x + hw > W - 20 ||
            !Clear(path, taken, x, y + (feature ? 60 : 0), hw, h, 20)) {
            continue;
        }
        // Stores the same shifted y that was tested, so later pieces are compared with the box
        // really used.
        taken.push_back({x, y + (feature ? 60 : 0)});
        if (feature) {
            Feature(s, tile, x, y);
            featured = 1;
        } else {
            // Starting from the tile number varies the sequence: tile 0 begins with a bush and
            // tile 1 with a rock. Six pieces give two of each kind.
            small[(placed + tile) % 3](s, x, y);
            ++placed;
        }
    }
    for (int i = 0; i < 24; ++i) {
        const double x = r.Range(30, W - 30), y = r.Range(40, H - 40);
        // Flowers are tested against the path alone, so they may stand among the other decoration,
        // and those too close to the path are dropped rather than moved.
        if (Distance(path, x, y) > kPathHalf + 30) {
            Flower(s, x, y, i % 3 == 0 ? kSun : i % 3 == 1 ? kCream : Light(kBerry, 0.35));
        }
    }

    // Keys count from 1, so tile 0 becomes Tile_1. The sprite and its layout entry share this key,
    // which is how the two are matched.
    layout.key = "Tile_" + std::to_string(tile + 1);
    for (const Pt& p : spots) {
        layout.levels.push_back({p.x, p.y});
    }
    for (const Pt& p : trees) {
        layout.trees.push_back({p.x, p.y});
    }
    return {layout.key, kMap, "map/" + layout.key + ".svg", s.Str()};
}

// All marks share one disc size and centre, so one can replace another in place. current adds the
// halo and a brighter middle, and star adds the star.
Sprite Mark(const std::string& key, Rgb c, bool current, bool star) {
    Svg s(160, 160, 7);
    if (current) {
        s.Circle(80, 80, 78, Svg::Fill(kSun, 0.45));
    }
    s.Circle(80, 88, 62, Svg::Fill(Dark(c, 0.35)));
    s.Circle(80, 80, 62, s.Ol(c));
    s.Circle(80, 80, 46, Svg::Fill(Light(c, current ? 0.7 : 0.25)));
    if (star) {
        s.Path(StarPath(80, 82, 34, 15, 5), s.Ol(kCream, 0.8));
    }
    s.Ellipse(60, 40, 18, 8, Svg::Fill(kCream, 0.5));
    return {key, kMap, "map/" + key + ".svg", s.Str()};
}

}  // namespace

void AddMap(Sprites& out, std::vector<TileLayout>& layouts) {
    // The count must match the rows of kRows, as Tile uses t to index them.
    for (int t = 0; t < 8; ++t) {
        TileLayout layout;
        // Tile fills the layout while it draws, so the layout can be stored only after this call.
        out.push_back(Tile(t, layout));
        layouts.push_back(layout);
    }
    out.push_back(Mark("PassedStage", kSun, false, true));
    out.push_back(Mark("NotPassedStage", kEmber, true, false));
    out.push_back(Mark("LockedStage", Mix(kCream, kBark, 0.35), false, false));
    Svg lock(128, 128, 5);
    // At scale 1.35 the lock's body is about 92 wide, which fits the 128 canvas with its outline.
    Padlock(lock, 64, 62, 1.35);
    out.push_back({"MapLock", kMap, "map/MapLock.svg", lock.Str()});
}

}  // namespace art
