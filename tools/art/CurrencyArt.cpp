// Coins, gems, XP, cups and the gold-shop packs.
#include "tools/art/IconKit.h"

namespace art {
namespace {

const std::vector<std::string> kUi = {"Ui"};
// Only the coin packs carry these tags; the single icons and cups use kUi.
const std::vector<std::string> kShop = {"FirstCurrencyShop", "Icon"};

// A pile of coins seen from the side, bottom at y.
void Stack(Svg& s, double cx, double y, double rx, int count) {
    // The thickness of a coin follows its radius: rx = 48 gives 13.44, so with y = 222 three coins
    // have their tops at 208.56, 195.12 and 181.68.
    const double h = rx * 0.28;
    // Works from the bottom up, so each coin covers the face of the one below and leaves only its
    // front edge visible. The topmost face stays whole and gets the ring after the loop.
    for (int i = 0; i < count; ++i) {
        const double top = y - (i + 1) * h;
        s.Rect(cx - rx, top, rx * 2, h + rx * 0.36, rx * 0.36, s.Ol(Dark(kSun, 0.25)));
        s.Ellipse(cx, top + 1, rx, rx * 0.36, s.Ol(kSun));
    }
    s.Ellipse(cx, y - count * h + 1, rx * 0.62, rx * 0.2, Svg::Line(Dark(kSun, 0.2), 3));
}

void Cup(Svg& s, Rgb c) {
    // Each handle is stroked twice along one path, 16 px in bark and then 7 px in the cup's
    // colour, which leaves a border of 4.5 px on both sides. The bowl is painted later and covers
    // the handles' ends.
    s.Path(PathD().M(36, 34).Q(12, 34, 14, 50).Q(16, 66, 40, 66), Svg::Line(kBark, 16));
    s.Path(PathD().M(92, 34).Q(116, 34, 114, 50).Q(112, 66, 88, 66), Svg::Line(kBark, 16));
    s.Path(PathD().M(36, 34).Q(12, 34, 14, 50).Q(16, 66, 40, 66), Svg::Line(c, 7));
    s.Path(PathD().M(92, 34).Q(116, 34, 114, 50).Q(112, 66, 88, 66), Svg::Line(c, 7));
    // The stem starts at y = 78, above the bowl's lowest point at 84, and runs into the foot at
    // 96, so the overlaps leave no gaps.
    s.Rect(56, 78, 16, 20, 2, s.Ol(Dark(c, 0.2)));
    s.Rect(38, 96, 52, 18, 6, s.Ol(Dark(c, 0.25)));
    s.Path(PathD().M(32, 20).L(96, 20).L(96, 44).Q(96, 82, 64, 84).Q(32, 82, 32, 44).Z(), s.Ol(c));
    s.Path(PathD().M(42, 28).L(50, 28).L(50, 52).Q(50, 66, 58, 72).Q(42, 66, 42, 48).Z(),
           Svg::Fill(kCream, 0.5));
    s.Path(StarPath(70, 48, 12, 5.5, 5), Svg::Fill(Light(c, 0.5)));
}

// Takes a plain function pointer, so only lambdas without captures can be passed. A drawing that
// needs a value, such as a cup's colour, gets it through its own function, as in CupSprite.
Sprite Small(const std::string& key, void (*draw)(Svg&)) {
    Svg s(128, 128, 5);
    draw(s);
    return {key, kUi, "currency/" + key + ".svg", s.Str()};
}

Sprite CupSprite(const std::string& key, Rgb c) {
    Svg s(128, 128, 5);
    Cup(s, c);
    return {key, kUi, "currency/" + key + ".svg", s.Str()};
}

// Packs grow from a few coins to a chest of treasure.
Sprite Pack(int n) {
    Svg s(256, 256, 7);
    s.Ellipse(128, 226, 100, 18, Svg::Fill(kBark, 0.18));
    // Packs 1 to 4 have their own pictures. Any other number falls to the chest, which 5 and 6
    // share.
    switch (n) {
        case 1:
            Coin(s, 100, 150, 56);
            Coin(s, 160, 120, 50);
            break;
        case 2:
            Stack(s, 90, 222, 48, 3);
            Coin(s, 164, 170, 46);
            Coin(s, 120, 104, 44);
            break;
        case 3:
            Stack(s, 72, 222, 44, 5);
            Stack(s, 168, 222, 44, 3);
            Coin(s, 130, 116, 46);
            break;
        case 4:
            s.Path(PathD()
                       .M(88, 84)
                       .Q(30, 120, 36, 180)
                       .Q(40, 226, 128, 226)
                       .Q(216, 226, 220, 180)
                       .Q(226, 120, 168, 84)
                       .Z(),
                   s.Ol(Light(kAcorn, 0.3)));
            // The sack's neck and then the red cord go over the body's top edge at y = 84 and hide
            // the seam.
            s.Path(PathD().M(92, 84).Q(128, 100, 164, 84).L(176, 56).Q(128, 70, 80, 56).Z(),
                   s.Ol(Light(kAcorn, 0.2)));
            s.Path(PathD().M(86, 90).Q(128, 106, 170, 90), Svg::Line(kBerry, 10));
            Coin(s, 128, 160, 42);
            Coin(s, 196, 200, 30);
            break;
        default: {
            // Open chest; the biggest pack also carries gems.
            s.Path(PathD()
                       .M(40, 110)
                       .L(40, 70)
                       .Q(40, 40, 80, 40)
                       .L(176, 40)
                       .Q(216, 40, 216, 70)
                       .L(216, 110)
                       .Z(),
                   s.Ol(Dark(kAcorn, 0.2)));
            s.Rect(56, 40, 16, 70, 2, s.Ol(kSun, 0.7)).Rect(184, 40, 16, 70, 2, s.Ol(kSun, 0.7));
            // The coins go in after the lid and before the chest's front, which starts at y = 116
            // and covers their lower parts, so they seem to lie inside. The gems need the same
            // place in the order.
            Coin(s, 96, 114, 34);
            Coin(s, 160, 110, 36);
            Coin(s, 128, 96, 34);
            if (n == 6) {
                Gem(s, 74, 100, 52);
                Gem(s, 188, 92, 48);
            }
            s.Rect(32, 116, 192, 100, 14, s.Ol(kAcorn));
            // These bands share their x positions, 56 and 184, with those on the lid, so they read
            // as one strap.
            s.Rect(56, 116, 16, 100, 2, s.Ol(kSun, 0.7))
                .Rect(184, 116, 16, 100, 2, s.Ol(kSun, 0.7));
            s.Rect(112, 130, 32, 36, 6, s.Ol(kSun));
            s.Circle(128, 146, 5, Svg::Fill(kBark));
            break;
        }
    }
    const std::string key = "CoinPack" + std::to_string(n);
    return {key, kShop, "currency/" + key + ".svg", s.Str()};
}

}  // namespace

void AddCurrency(Sprites& out) {
    out.push_back(Small("Coin", [](Svg& s) { Coin(s, 64, 60, 54); }));
    out.push_back(Small("Gem", [](Svg& s) { Gem(s, 64, 66, 110); }));
    out.push_back(Small("XpStar", [](Svg& s) {
        // The larger star goes first and stays visible as a blue border round the golden one.
        s.Path(StarPath(64, 66, 56, 30, 8, -90), s.Ol(kSky));
        s.Path(StarPath(64, 66, 36, 17, 5), s.Ol(kSun));
    }));
    out.push_back(Small("AcornIcon", [](Svg& s) { Acorn(s, 64, 70, 48); }));
    out.push_back(CupSprite("CupGold", kSun));
    out.push_back(CupSprite("CupSilver", Mix(kCream, kSky, 0.3)));
    out.push_back(CupSprite("CupCopper", Mix(kEmber, kAcorn, 0.5)));
    // The range has to match the cases in Pack: a seventh pack would look exactly like the fifth,
    // as the gems appear only for 6.
    for (int n = 1; n <= 6; ++n) {
        out.push_back(Pack(n));
    }
}

}  // namespace art
