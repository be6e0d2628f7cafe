// The squirrel mascot, one picture per animator state. Every pose is the same
// squirrel with a different face, arms and extras, so they swap cleanly.
#include <cmath>

#include "tools/art/IconKit.h"

namespace art {
namespace {

// Paints a squirrel as SVG text, once per animator state, and appends the results to the caller's
// sprite list along with a separate gas cloud. AddMascot pairs a state name with a Pose, Make
// wraps it in a Sprite, and Draw turns the pose into a picture on a fresh Svg, so nothing carries
// over between pictures. The part functions append to that Svg by reference, and later shapes
// cover earlier ones, so the call order in Draw is the layering. Coordinates are canvas pixels
// with y down, and paired parts mirror about x = 256.
const std::vector<std::string> kMascot = {"Mascot"};
const Rgb kFur = kEmber;
// Light mixes towards cream and Dark towards bark, channel by channel. The red here goes from 232
// towards 255 by 0.4, giving 241.
const Rgb kFurLight = Light(kEmber, 0.4);
const Rgb kFurDark = Dark(kEmber, 0.15);

// The switches over these three enums have no default, so a new value draws nothing until it gets
// its own case.
enum class Eyes { Open, Closed, Happy, Sad, Angry, HalfShut, Squeeze, Spiral, Side };
enum class Mouth { Smile, Open, Grin, Frown, Grit, Flat, Oh, Wavy, Smirk };
enum class Arms { Acorn, Wave, Up, Together, Hips, Chin, Fists, Brow };

// The defaults are the idle look, so a state lists only what differs. AddMascot uses designated
// initialisers, which must follow declaration order; moving a field here breaks those calls.
struct Pose {
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    Arms arms = Arms::Acorn;
    double earDroop = 0;  // degrees the ears turn outwards
    // These flags are independent and can be combined. Extras turns them into added shapes, except
    // blush, which Draw reads to strengthen the cheeks.
    bool tear = false, steam = false, sweat = false, stars = false, sparkles = false;
    bool cloud = false, blush = false;
};

// Both ends of the outline, (300, 450) and (290, 380), lie inside the body that Draw paints later,
// so the closing edge never shows.
void Tail(Svg& s) {
    const std::string outer = PathD()
                                  .M(300, 450)
                                  .C(430, 460, 496, 340, 466, 250)
                                  .C(444, 190, 494, 150, 470, 108)
                                  .C(444, 62, 370, 70, 376, 124)
                                  .C(380, 160, 396, 190, 382, 226)
                                  .C(362, 276, 300, 300, 290, 380)
                                  .Z();
    s.Path(outer, s.Ol(kFur));
    s.Path(PathD().M(330, 420).C(420, 410, 446, 330, 424, 252).C(408, 200, 444, 160, 430, 120),
           Svg::Line(kFurLight, 22, 0.8));
}

// The turn pivots on (x, 150), the middle of the ear's base, so the ear stays attached as it
// droops. Positive SVG angles run clockwise on screen, so the left ear needs the negated angle to
// lean outwards: a droop of 28 gives -28 on the left and 28 on the right.
void Ear(Svg& s, double x, double deg, bool right) {
    s.Begin("rotate(" + Num(right ? deg : -deg) + " " + Num(x) + " 150)");
    // Multiplying each x offset by d mirrors the shape. The base runs from 210 out to 140 for the
    // left ear at 176, and from 302 out to 372 for the right ear at 336.
    const double d = right ? 1 : -1;
    s.Path(PathD()
               .M(x - 34 * d, 150)
               .Q(x - 10 * d, 60, x + 14 * d, 56)
               .Q(x + 34 * d, 100, x + 36 * d, 150)
               .Z(),
           s.Ol(kFur));
    s.Path(PathD()
               .M(x - 16 * d, 140)
               .Q(x - 2 * d, 90, x + 10 * d, 84)
               .Q(x + 22 * d, 110, x + 22 * d, 140)
               .Z(),
           Svg::Fill(Light(kBerry, 0.5)));
    // Tuft.
    s.Path(PathD()
               .M(x + 4 * d, 64)
               .Q(x + 10 * d, 30, x + 26 * d, 24)
               .Q(x + 16 * d, 44, x + 20 * d, 62),
           s.Ol(kFurDark));
    // Closes the rotated group. Without it the head and everything after would turn with the ear.
    s.End();
}

void EyeWhite(Svg& s, double x, double y) {
    s.Ellipse(x, y, 24, 28, s.Ol(kCream));
}

// The point (x, y) is the centre of the eye. Offsets multiplied by d point away from the nose for
// either eye, while plain offsets go the same way on both.
void Eye(Svg& s, double x, double y, Eyes e, bool left) {
    const Style line = Svg::Line(kBark, 7);
    const double d = left ? -1 : 1;
    switch (e) {
        case Eyes::Open:
        case Eyes::Side:
        case Eyes::Sad:
        case Eyes::Angry: {
            EyeWhite(s, x, y);
            // The sideways shift is not mirrored, so both pupils look to the viewer's left. At -10
            // a pupil of radius 14 just reaches the edge of the white, 24 from the centre; a
            // larger shift would spill over it.
            const double dx = e == Eyes::Side ? -10 : 0, dy = e == Eyes::Sad ? 6 : 2;
            s.Circle(x + dx, y + dy, 14, Svg::Fill(kBark));
            s.Circle(x + dx - 5, y + dy - 6, 5, Svg::Fill(kCream));
            if (e == Eyes::Sad) {
                // The end near the nose is the higher one, 44 above the centre against 32 at the
                // outer end, which gives the worried slant. The angry brow below slopes the other
                // way.
                s.Path(PathD().M(x - 22 * d, y - 44).L(x + 20 * d, y - 32), Svg::Line(kBark, 7));
            }
            if (e == Eyes::Angry) {
                s.Path(PathD().M(x - 24 * d, y - 26).L(x + 22 * d, y - 44), Svg::Line(kBark, 9));
            }
            if (e == Eyes::Side) {
                s.Path(PathD().M(x - 22, y - 38).Q(x, y - 46, x + 22, y - 36), Svg::Line(kBark, 6));
            }
            break;
        }
        case Eyes::Closed:
            s.Path(PathD().M(x - 20, y + 2).Q(x, y + 14, x + 20, y + 2), line);
            break;
        case Eyes::Happy:
            s.Path(PathD().M(x - 20, y + 8).Q(x, y - 18, x + 20, y + 8), line);
            break;
        case Eyes::HalfShut:
            EyeWhite(s, x, y);
            s.Circle(x, y + 10, 13, Svg::Fill(kBark));
            // The chord of 50 is twice the radius of 25, so the arc is exactly half an ellipse,
            // and the sweep flag sends it over the top. Painted last, the lid hides the upper
            // white and the top of the pupil; its radius is one more than the white's to cover the
            // edge.
            s.Path(PathD().M(x - 25, y + 1).A(25, 28, 0, false, true, x + 25, y + 1).Z(),
                   s.Ol(kFurDark));
            break;
        case Eyes::Squeeze:
            s.Path(PathD().M(x - 18 * d, y - 14).L(x + 16 * d, y).L(x - 18 * d, y + 14), line);
            break;
        case Eyes::Spiral: {
            EyeWhite(s, x, y);
            PathD p;
            // The angle grows to 18 radians, nearly three turns, while the radius grows from 2 to
            // 21.2. With half the 4.5 stroke added that is 23.45, still within the white's 24. The
            // sign of d makes the two eyes wind in opposite directions.
            for (int i = 0; i <= 40; ++i) {
                const double a = i * 0.45 * d, r = 2 + i * 0.48;
                const double px = x + r * std::cos(a), py = y + r * std::sin(a);
                // Path data has to start with a move, so the first point uses M and the rest are
                // joined by lines.
                i == 0 ? p.M(px, py) : p.L(px, py);
            }
            s.Path(p, Svg::Line(kBark, 4.5));
            break;
        }
    }
}

// All shapes are placed around one fixed anchor on the cream muzzle, so changing the mouth does
// not shift it on the face.
void MouthShape(Svg& s, Mouth m) {
    const double x = 256, y = 262;
    const Style line = Svg::Line(kBark, 6);
    switch (m) {
        case Mouth::Smile:
            s.Path(PathD().M(x - 22, y).Q(x - 11, y + 12, x, y).Q(x + 11, y + 12, x + 22, y), line);
            break;
        case Mouth::Open:
            s.Path(PathD()
                       .M(x - 20, y - 2)
                       .Q(x, y - 6, x + 20, y - 2)
                       .Q(x + 18, y + 30, x, y + 32)
                       .Q(x - 18, y + 30, x - 20, y - 2)
                       .Z(),
                   s.Ol(Dark(kBerry, 0.45), 0.8));
            // The tongue goes on after the dark opening, which would otherwise cover it.
            s.Ellipse(x, y + 22, 11, 7, Svg::Fill(Light(kBerry, 0.3)));
            break;
        case Mouth::Grin:
            s.Path(PathD()
                       .M(x - 30, y - 4)
                       .L(x + 30, y - 4)
                       .Q(x + 26, y + 34, x, y + 36)
                       .Q(x - 26, y + 34, x - 30, y - 4)
                       .Z(),
                   s.Ol(Dark(kBerry, 0.45), 0.8));
            s.Rect(x - 14, y - 4, 28, 10, 2, s.Ol(kCream, 0.5));
            s.Ellipse(x, y + 26, 14, 7, Svg::Fill(Light(kBerry, 0.3)));
            break;
        case Mouth::Frown:
            s.Path(PathD().M(x - 22, y + 12).Q(x, y - 8, x + 22, y + 12), line);
            break;
        case Mouth::Grit:
            s.Rect(x - 26, y - 2, 52, 20, 8, s.Ol(kCream, 0.8));
            // One path with three separate moves draws the gaps between the teeth: a line through
            // the middle of the bar and two uprights, making three columns in two rows.
            s.Path(PathD()
                       .M(x - 26, y + 8)
                       .L(x + 26, y + 8)
                       .M(x - 9, y - 2)
                       .L(x - 9, y + 18)
                       .M(x + 9, y - 2)
                       .L(x + 9, y + 18),
                   Svg::Line(kBark, 3));
            break;
        case Mouth::Flat:
            s.Path(PathD().M(x - 18, y + 6).L(x + 18, y + 4), line);
            break;
        case Mouth::Oh:
            s.Ellipse(x, y + 8, 10, 13, s.Ol(Dark(kBerry, 0.45), 0.8));
            break;
        case Mouth::Wavy:
            s.Path(PathD()
                       .M(x - 26, y + 6)
                       .Q(x - 17, y - 4, x - 9, y + 6)
                       .Q(x, y + 16, x + 9, y + 6)
                       .Q(x + 17, y - 4, x + 26, y + 6),
                   line);
            break;
        case Mouth::Smirk:
            s.Path(PathD().M(x - 20, y + 6).Q(x + 4, y + 12, x + 24, y - 6), line);
            break;
    }
}

void Paw(Svg& s, double x, double y, double r = 22) {
    s.Ellipse(x, y, r, r * 0.85, s.Ol(kFur));
}

// A furred arm along d: a bark outline under the fur.
void FurArm(Svg& s, const std::string& d) {
    // The fur colour is itself a stroke, so the outline has to be a second, wider stroke painted
    // first. Widths 34 and 22 leave 6 of bark on each side.
    s.Path(d, Svg::Line(kBark, 34));
    s.Path(d, Svg::Line(kFur, 22));
}

// Within each arm the paw follows the fur stroke, so it covers the arm's round end.
void ArmsShape(Svg& s, Arms a) {
    switch (a) {
        case Arms::Acorn:
            // The acorn comes before the paws so that they lie over it where they meet, as if
            // holding it.
            Acorn(s, 256, 378, 30);
            Paw(s, 222, 384);
            Paw(s, 290, 384);
            break;
        case Arms::Wave:
            Paw(s, 226, 384);
            FurArm(s, PathD().M(320, 360).Q(360, 330, 368, 280));
            Paw(s, 370, 272);
            break;
        case Arms::Up:
            // Both arms come from one set of offsets: with d = 1 the paw lands at x = 386, with d
            // = -1 at 126.
            for (double d : {-1.0, 1.0}) {
                const std::string arm =
                    PathD().M(256 + 62 * d, 340).Q(256 + 118 * d, 300, 256 + 128 * d, 230);
                FurArm(s, arm);
                Paw(s, 256 + 130 * d, 222);
            }
            break;
        case Arms::Together:
            Paw(s, 238, 392, 20);
            Paw(s, 274, 392, 20);
            break;
        case Arms::Hips:
            for (double d : {-1.0, 1.0}) {
                const std::string arm =
                    PathD().M(256 + 70 * d, 330).Q(256 + 122 * d, 350, 256 + 84 * d, 400);
                FurArm(s, arm);
                Paw(s, 256 + 84 * d, 402, 20);
            }
            break;
        case Arms::Chin: {
            Paw(s, 292, 392);
            const std::string arm = PathD().M(196, 380).Q(168, 330, 196, 300);
            FurArm(s, arm);
            Paw(s, 206, 296, 24);
            break;
        }
        case Arms::Fists:
            for (double d : {-1.0, 1.0}) {
                const std::string arm =
                    PathD().M(256 + 70 * d, 330).Q(256 + 100 * d, 380, 256 + 112 * d, 418);
                FurArm(s, arm);
                s.Circle(256 + 112 * d, 420, 20, s.Ol(kFurDark));
            }
            break;
        case Arms::Brow: {
            Paw(s, 290, 386);
            const std::string arm = PathD().M(184, 350).Q(112, 290, 150, 170);
            FurArm(s, arm);
            // The hand turns about its own centre, (190, 150), so it tilts without moving and
            // still covers the end of the arm at (150, 170).
            s.Begin("rotate(-12 190 150)");
            s.Ellipse(190, 150, 44, 17, s.Ol(kFur));
            s.End();
            break;
        }
    }
}

void Extras(Svg& s, const Pose& p) {
    if (p.tear) {
        s.Path(PathD()
                   .M(200, 232)
                   .Q(186, 256, 196, 266)
                   .Q(210, 272, 212, 256)
                   .Q(212, 246, 200, 232)
                   .Z(),
               s.Ol(Light(kSky, 0.3), 0.7));
    }
    if (p.sweat) {
        for (double d : {-1.0, 1.0}) {
            const double x = 256 + 130 * d, y = 140;
            s.Path(PathD().M(x, y).Q(x - 14, y + 24, x, y + 32).Q(x + 14, y + 24, x, y).Z(),
                   s.Ol(Light(kSky, 0.3), 0.7));
        }
    }
    if (p.steam) {
        for (double d : {-1.0, 1.0}) {
            // The three puffs shrink from 20 to 14 to 9 while moving outwards and up, and d sends
            // each trail away from the head.
            const double x = 256 + 150 * d, y = 110;
            s.Circle(x, y, 20, s.Ol(kCream, 0.7)).Circle(x + 20 * d, y - 26, 14, s.Ol(kCream, 0.7));
            s.Circle(x + 34 * d, y - 48, 9, s.Ol(kCream, 0.7));
        }
    }
    if (p.stars) {
        for (int i = 0; i < 4; ++i) {
            // The angles run from 1.1 to 1.91 pi, where the sine is negative; with y down that
            // puts all four stars on the upper half of the ellipse. The first lands near (113,
            // 131), the last near (400, 133).
            const double a = kPi * (1.1 + i * 0.27);
            s.Path(StarPath(256 + 150 * std::cos(a), 150 + 60 * std::sin(a), 20, 9, 5),
                   s.Ol(kSun, 0.7));
        }
        s.Ellipse(256, 100, 150, 60, Svg::Line(kBark, 3, 0.35));
    }
    if (p.sparkles) {
        for (double d : {-1.0, 1.0}) {
            // With four rays and rotation 0 the tips lie on the axes, and the small inner radius
            // keeps the rays thin.
            s.Path(StarPath(256 + 190 * d, 120, 20, 6, 4, 0), Svg::Fill(kSun));
            s.Path(StarPath(256 + 160 * d, 60, 12, 4, 4, 0), Svg::Fill(kSun));
        }
    }
    if (p.cloud) {
        const Style st = s.Ol(Light(kLeaf, 0.35), 0.7);
        s.Circle(96, 430, 40, st).Circle(60, 396, 30, st).Circle(120, 384, 32, st);
        s.Circle(70, 446, 26, st);
    }
}

// Works from back to front: shadow, tail, feet, body, ears, head, face, arms, extras. Moving a
// call changes what hides what.
std::string Draw(const Pose& p) {
    Svg s(512, 512, 7);
    s.Ellipse(256, 490, 150, 18, Svg::Fill(kBark, 0.18));
    Tail(s);
    // Body and feet.
    s.Ellipse(200, 474, 44, 22, s.Ol(kFurDark)).Ellipse(312, 474, 44, 22, s.Ol(kFurDark));
    s.Path(PathD()
               .M(256, 250)
               .C(350, 250, 370, 360, 350, 420)
               .C(336, 470, 176, 470, 162, 420)
               .C(142, 360, 162, 250, 256, 250)
               .Z(),
           s.Ol(kFur));
    s.Ellipse(256, 392, 60, 70, Svg::Fill(kCream));
    // Head.
    Ear(s, 176, p.earDroop, false);
    Ear(s, 336, p.earDroop, true);
    s.Ellipse(256, 200, 116, 96, s.Ol(kFur));
    s.Ellipse(256, 252, 64, 44, Svg::Fill(kCream));
    // Blushing only raises the opacity of cheeks that are present in any pose.
    const double cheek = p.blush ? 0.9 : 0.5;
    s.Ellipse(168, 238, 22, 14, Svg::Fill(Light(kBerry, 0.35), cheek));
    s.Ellipse(344, 238, 22, 14, Svg::Fill(Light(kBerry, 0.35), cheek));
    Eye(s, 212, 192, p.eyes, true);
    Eye(s, 300, 192, p.eyes, false);
    s.Path(
        PathD().M(244, 232).Q(256, 226, 268, 232).Q(266, 246, 256, 248).Q(246, 246, 244, 232).Z(),
        Svg::Fill(kBark));
    MouthShape(s, p.mouth);
    // Arms follow the face because the Chin and Brow poses reach across the head.
    ArmsShape(s, p.arms);
    Extras(s, p);
    return s.Str();
}

// The key also names the file: state "Sad" gives key "Mascot_Sad" and file
// "mascot/Mascot_Sad.svg". Renaming a state therefore changes both.
Sprite Make(const std::string& state, const Pose& p) {
    const std::string key = "Mascot_" + state;
    return {key, kMascot, "mascot/" + key + ".svg", Draw(p)};
}

// A sprite of its own on a smaller canvas, in the same leaf and cream mix as the cloud in Extras.
// Its key is written out here, without the prefix that Make adds.
Sprite FartCloud() {
    Svg s(200, 160, 6);
    const Style st = s.Ol(Light(kLeaf, 0.35));
    s.Circle(70, 96, 44, st)
        .Circle(120, 70, 46, st)
        .Circle(150, 110, 34, st)
        .Circle(96, 118, 32, st);
    s.Path(PathD().M(70, 80).Q(90, 64, 110, 76), Svg::Line(kCream, 6, 0.7));
    return {"FartCloud", kMascot, "mascot/FartCloud.svg", s.Str()};
}

}  // namespace

// Appends after whatever the list already holds. The state names must stay distinct, since keys
// and file paths are built from them. Call it only once static initialisation is over, because
// kMascot is filled then.
void AddMascot(Sprites& out) {
    out.push_back(Make("Idle", {}));
    // Differs from Idle in the eyes alone, so switching between the two moves nothing else.
    out.push_back(Make("Blink", {.eyes = Eyes::Closed}));
    out.push_back(Make("Talking", {.mouth = Mouth::Open, .arms = Arms::Wave}));
    out.push_back(Make("Happy", {.eyes = Eyes::Happy,
                                 .mouth = Mouth::Grin,
                                 .arms = Arms::Up,
                                 .sparkles = true,
                                 .blush = true}));
    out.push_back(Make("Sad", {.eyes = Eyes::Sad,
                               .mouth = Mouth::Frown,
                               .arms = Arms::Together,
                               .earDroop = 28,
                               .tear = true}));
    out.push_back(Make("Angry", {.eyes = Eyes::Angry,
                                 .mouth = Mouth::Grit,
                                 .arms = Arms::Hips,
                                 .steam = true,
                                 .blush = true}));
    out.push_back(
        Make("Bored",
             {.eyes = Eyes::HalfShut, .mouth = Mouth::Flat, .arms = Arms::Chin, .earDroop = 12}));
    out.push_back(Make("Effort", {.eyes = Eyes::Squeeze,
                                  .mouth = Mouth::Grit,
                                  .arms = Arms::Fists,
                                  .sweat = true,
                                  .blush = true}));
    out.push_back(Make("Fart", {.eyes = Eyes::Closed,
                                .mouth = Mouth::Oh,
                                .arms = Arms::Together,
                                .cloud = true,
                                .blush = true}));
    out.push_back(Make("LookingForFartWitness",
                       {.eyes = Eyes::Side, .mouth = Mouth::Smirk, .arms = Arms::Brow}));
    out.push_back(Make("Dizzy", {.eyes = Eyes::Spiral,
                                 .mouth = Mouth::Wavy,
                                 .arms = Arms::Together,
                                 .earDroop = 18,
                                 .stars = true}));
    out.push_back(FartCloud());
}

}  // namespace art
