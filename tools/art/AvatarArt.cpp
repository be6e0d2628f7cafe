// Player avatars: one look per catalogue entry, drawn as a face in a round
// frame (lists, leaderboards) and as a full body (profile). Both pictures come
// from the same head, so a player is recognisable in either.
#include <cmath>

#include "tools/art/IconKit.h"

namespace art {
namespace {

// Skin tones and hair shades, all mixes of the palette.
const Rgb kSkin[4] = {Mix(kEmber, kCream, 0.68), Mix(kAcorn, kCream, 0.5),
                      Mix(kAcorn, kCream, 0.25), Mix(kAcorn, kBark, 0.2)};
// Female_Modern_2, Male_Modern_5 and others pair this shade with outlined shapes, so it is kept a
// mix rather than pure black.
const Rgb kInk = Mix(kBark, Rgb{0, 0, 0}, 0.35);  // the darkest hair, a shade of bark
// Grey hair for the two Classic_2 looks, mixed from cream and bark so that it stays within the
// palette.
const Rgb kGrey = Mix(kCream, kBark, 0.3);

enum class Hair { None, Short, Spiky, Curly, Side };
// Scarf is the one hat with parts outside Headwear: HeadBack paints its drape, FaceSprite and
// BodySprite its front, Head leaves out the ears and Eyes fixes the brow colour. A new hat that
// only sits on top needs just a case in Headwear.
enum class Hat { None, Cap, Beanie, Felt, Scarf };
enum class Facial { None, Beard, Mustache, Stubble };

// Looks() fills this by position, so the field order is part of the table's format. A new field
// belongs at the end with a default; one put in the middle would shift the values of each row
// after it. In Male_Modern_3 the lone trailing true lands on glasses.
struct Look {
    // Used as the name of both sprites, as their file name and as the catalogue key, so it has to
    // be unique and valid in a path.
    std::string sku;
    int fee;
    bool female;
    Rgb skin, hairColour;
    // The scarf looks use None here, because Headwear paints their visible fringe itself from
    // hairColour.
    Hair hair;
    Hat hat;
    Rgb hatColour;  // cap, beanie, felt hat or headscarf
    Rgb outfit;
    Rgb accent;  // vest, scarf dots, dress trim, a woman's trousers
    bool glasses = false;
    Facial facial = Facial::None;
    bool dots = false;   // a dotted scarf
    bool vest = false;   // a vest over the shirt
    // BodySprite tests this before female, so it wins over the tunic. The leg shapes are still
    // painted and show below the hem, from about y = 438 to 470.
    bool dress = false;  // a long dress instead of trousers
};

const std::vector<Look>& Looks() {
    // Built on the first call and kept, so callers may hold references to the rows. The row order
    // is also the order in which AddAvatars emits sprites and catalogue entries.
    static const std::vector<Look> looks = {
        {"Male_Modern_1", 0, false, kSkin[0], kBark, Hair::Short, Hat::None, kSky, kSky,
         Light(kSky, 0.5)},
        {"Female_Modern_5", 0, true, kSkin[0], kBark, Hair::None, Hat::Scarf, kLeaf, kEmber,
         Light(kLeaf, 0.5)},
        {"Male_Modern_2", 300, false, kSkin[1], kInk, Hair::Spiky, Hat::None, kSky, kEmber,
         Light(kEmber, 0.55)},
        {"Female_Modern_1", 300, true, kSkin[1], kBark, Hair::None, Hat::Scarf, kBerry, kSky,
         Light(kBerry, 0.55)},
        {"Male_Modern_3", 450, false, kSkin[2], kAcorn, Hair::Curly, Hat::None, kSky, kLeaf,
         Light(kLeaf, 0.55), true},
        {"Female_Modern_2", 450, true, kSkin[2], kInk, Hair::None, Hat::Scarf, kSky, kSun, kCream,
         true, Facial::None, true},
        {"Male_Modern_4", 600, false, kSkin[1], kBark, Hair::Short, Hat::Cap, kBerry, kForest,
         Light(kBerry, 0.6), false, Facial::Stubble},
        {"Female_Modern_3", 600, true, kSkin[0], kEmber, Hair::None, Hat::Scarf, kSun, kForest,
         Light(kSun, 0.45)},
        {"Male_Modern_5", 800, false, kSkin[3], kInk, Hair::Short, Hat::Beanie, kSun, kBerry,
         Light(kSun, 0.5)},
        {"Female_Modern_4", 800, true, kSkin[3], kInk, Hair::None, Hat::Scarf, kForest, kBerry,
         Light(kLeaf, 0.6)},
        {"Male_Classic_1", 1000, false, kSkin[1], kBark, Hair::Short, Hat::Felt,
         Mix(kAcorn, kBark, 0.4), kCream, kForest, false, Facial::Mustache, false, true},
        {"Female_Classic_1", 1000, true, kSkin[1], kBark, Hair::None, Hat::Scarf, kEmber, kForest,
         Light(kEmber, 0.55), false, Facial::None, true, false, true},
        {"Male_Classic_2", 1200, false, kSkin[0], kGrey, Hair::Side, Hat::None, kGrey, kCream,
         kAcorn, true, Facial::Beard, false, true},
        {"Female_Classic_2", 1200, true, kSkin[0], kGrey, Hair::None, Hat::Scarf, kSky, kBerry,
         Light(kSky, 0.6), true, Facial::None, true, false, true},
    };
    return looks;
}

Style Ol(const Svg& s, Rgb c) {
    return s.Ol(c);
}

// Everything behind the head: a headscarf's drape, reaching out to `spread` at
// the shoulders.
void HeadBack(Svg& s, const Look& l, double spread) {
    if (l.hat == Hat::Scarf) {
        // The side's control point lies 40% of the way from the head's edge at 80 to spread. The
        // face's spread of 124 gives 97.6, a drape that flares out; the body's 78 gives 79.2, one
        // that falls almost straight.
        const double mid = 80 + (spread - 80) * 0.4;
        s.Path(PathD()
                   .M(-80, -4)
                   .C(-86, -96, 86, -96, 80, -4)
                   .C(78, 44, mid, 96, spread, 142)
                   .L(-spread, 142)
                   .C(-mid, 96, -78, 44, -80, -4)
                   .Z(),
               Ol(s, l.hatColour));
    }
}

void Eyes(Svg& s, const Look& l) {
    // One pass per side: d is -1 for the left eye and 1 for the right, and multiplying an offset
    // by d mirrors it.
    for (double d : {-1.0, 1.0}) {
        const double x = 22 * d;
        s.Ellipse(x, 6, 7, 9, Svg::Fill(kBark));
        // The offset is not multiplied by d, so the glint sits on the left of both eyes, at -24.5
        // and 19.5, as if from one light.
        s.Circle(x - 2.5, 2.5, 2.6, Svg::Fill(kCream));
        if (l.female) {
            // Here d does mirror: the lash points outwards on each side, from 28 to 34 on the
            // right and from -28 to -34 on the left.
            s.Path(PathD().M(x + 6 * d, -1).L(x + 12 * d, -5), Svg::Line(kBark, 3));
        }
        // Under a scarf the brows stay bark whatever the hair, so Female_Classic_2 has dark brows
        // with her grey fringe.
        const Rgb brow = l.hat == Hat::Scarf ? kBark : Dark(l.hairColour, 0.3);
        s.Path(PathD().M(x - 9, -12).Q(x, -17, x + 9, -12), Svg::Line(brow, 4.5));
    }
    s.Path(PathD().M(-4, 22).Q(0, 26, 4, 22), Svg::Line(Dark(l.skin, 0.45), 4));
    // The low opacity lets each skin tone show through the blush.
    s.Ellipse(-36, 26, 10, 6, Svg::Fill(kBerry, 0.28))
        .Ellipse(36, 26, 10, 6, Svg::Fill(kBerry, 0.28));
}

void Mouth(Svg& s, const Look& l) {
    if (l.female) {
        // The lips are the area between two curves with the same ends: the lower edge dips to y =
        // 42 in the middle and the upper to 38, which leaves them 4 px thick there.
        s.Path(PathD().M(-13, 36).Q(0, 48, 13, 36).Q(0, 40, -13, 36).Z(),
               s.Ol(Light(kBerry, 0.15), 0.5));
    } else {
        s.Path(PathD().M(-14, 36).Q(0, 48, 14, 36), Svg::Line(kBark, 4.5));
    }
}

// Has to run before Mouth. The beard's inner edge is at y = 29 in the middle, above the mouth at
// 36 to 42, so a beard painted later would cover it.
void FacialHair(Svg& s, const Look& l) {
    switch (l.facial) {
        case Facial::Beard:
            // The outer edge goes round the chin to y = 82, 18 px below the skull's lowest point
            // at 64; the second half of the path returns along the cheeks and above the mouth.
            s.Path(PathD()
                       .M(-56, 4)
                       .Q(-58, 76, 0, 82)
                       .Q(58, 76, 56, 4)
                       .Q(46, 46, 24, 32)
                       .Q(0, 26, -24, 32)
                       .Q(-46, 46, -56, 4)
                       .Z(),
                   Ol(s, l.hairColour));
            break;
        case Facial::Mustache:
            // Ends at y = 32 in the middle, which keeps it clear of the mouth's corners at 36.
            s.Path(PathD()
                       .M(0, 28)
                       .Q(-14, 22, -26, 32)
                       .Q(-14, 38, 0, 32)
                       .Q(14, 38, 26, 32)
                       .Q(14, 22, 0, 28)
                       .Z(),
                   Ol(s, l.hairColour));
            break;
        case Facial::Stubble:
            // A translucent band without an outline, so it tints the skin instead of reading as a
            // beard. Its inner edge is at y = 54 in the middle, below the mouth.
            s.Path(PathD()
                       .M(-50, 20)
                       .Q(-44, 64, 0, 68)
                       .Q(44, 64, 50, 20)
                       .Q(30, 52, 0, 54)
                       .Q(-30, 52, -50, 20)
                       .Z(),
                   Svg::Fill(l.hairColour, 0.3));
            break;
        case Facial::None:
            break;
    }
}

// Runs before Headwear, so a hat covers the crown. Short hair comes down to y = -4 at the temples
// and still shows beneath the cap's edge at -18.
void FrontHair(Svg& s, const Look& l) {
    const Style st = Ol(s, l.hairColour);
    switch (l.hair) {
        case Hair::Short:
            s.Path(PathD()
                       .M(-60, -4)
                       .Q(-66, -72, 0, -74)
                       .Q(66, -72, 60, -4)
                       .Q(54, -40, 24, -46)
                       .Q(-6, -32, -38, -44)
                       .Q(-56, -32, -60, -4)
                       .Z(),
                   st);
            break;
        case Hair::Spiky:
            s.Path(PathD()
                       .M(-60, 0)
                       .L(-60, -48)
                       .L(-46, -60)
                       .L(-44, -86)
                       .L(-22, -68)
                       .L(-8, -94)
                       .L(10, -70)
                       .L(32, -90)
                       .L(36, -64)
                       .L(58, -56)
                       .L(60, 0)
                       .Q(48, -38, 0, -42)
                       .Q(-48, -38, -60, 0)
                       .Z(),
                   st);
            break;
        case Hair::Curly: {
            // Nine curls over the upper half turn, as y grows downwards and the sine is negative
            // between pi and 2 pi. They run from (-58, -8) over (0, -64) to (58, -8).
            for (int i = 0; i <= 8; ++i) {
                const double a = kPi * (1.0 + i / 8.0);
                s.Circle(58 * std::cos(a), -8 + 56 * std::sin(a), 18, st);
            }
            // A plain fill without an outline covers the inner parts of the curls' outlines, so
            // that they merge into one mass.
            s.Ellipse(0, -44, 50, 26, Svg::Fill(l.hairColour));
            break;
        }
        case Hair::Side:
            // Two mirrored tufts at the temples leave the crown bare except for the single strand
            // drawn last.
            s.Path(PathD().M(-62, 14).Q(-66, -30, -44, -44).Q(-50, -16, -48, 14).Z(), st);
            s.Path(PathD().M(62, 14).Q(66, -30, 44, -44).Q(50, -16, 48, 14).Z(), st);
            s.Path(PathD().M(-30, -58).Q(0, -70, 30, -58), Svg::Line(l.hairColour, 6));
            break;
        case Hair::None:
            break;
    }
}

void Headwear(Svg& s, const Look& l) {
    const Rgb c = l.hatColour;
    switch (l.hat) {
        case Hat::Cap:
            s.Path(PathD().M(-62, -18).Q(-62, -82, 0, -84).Q(62, -82, 62, -18).Z(), Ol(s, c));
            // The brim points to the left only, as far as x = -100. That is 28 in the face picture
            // and 38 in the body picture, so it stays on both canvases.
            s.Path(PathD().M(-62, -22).Q(-90, -24, -100, -10).Q(-80, -4, -56, -10).Z(),
                   Ol(s, Dark(c, 0.2)));
            s.Circle(0, -84, 7, Ol(s, Dark(c, 0.2)));
            break;
        case Hat::Beanie:
            s.Path(PathD().M(-62, -20).Q(-64, -90, 0, -92).Q(64, -90, 62, -20).Z(), Ol(s, c));
            // The cuff spans y = -34 to -12 and is 4 px wider on each side than the dome, so it
            // hides the dome's bottom edge at -20.
            s.Rect(-66, -34, 132, 22, 10, Ol(s, Dark(c, 0.2)));
            // The highest point of all the headwear, at y = -110. In the body picture that becomes
            // 104 - 0.9 * 110 = 5, so there is hardly room for a taller hat.
            s.Circle(0, -96, 14, Ol(s, kCream));
            break;
        case Hat::Felt:
            s.Path(PathD().M(-56, -28).Q(-60, -104, 0, -106).Q(60, -104, 56, -28).Z(), Ol(s, c));
            s.Rect(-60, -38, 120, 14, 6, Ol(s, Dark(c, 0.3)));
            break;
        case Hat::Scarf: {
            // A fringe of hair under the scarf's rim, then the rim framing the face.
            s.Path(PathD().M(-44, -30).Q(-14, -62, 40, -42).Q(10, -40, -44, -18).Z(),
                   Ol(s, l.hairColour));
            // An open curve from one side of the jaw over the forehead to the other, highest at y
            // = -52.5; it is left open below so that the chin stays free.
            const std::string rim = PathD().M(-62, 48).C(-80, -86, 80, -86, 62, 48);
            Glyph(s, rim, 24, c);
            if (l.dots) {
                for (int i = 0; i < 9; ++i) {
                    // Nine dots from 1.05 pi to 1.95 pi, which leaves out 9 degrees at each end of
                    // the half turn. The middle one, i = 4, is at 1.5 pi, or (0, -72).
                    const double a = kPi * (1.05 + 0.9 * i / 8.0);
                    s.Circle(70 * std::cos(a), -6 + 66 * std::sin(a), 4.5, Svg::Fill(l.accent));
                }
            }
            break;
        }
        case Hat::None:
            break;
    }
}

void Glasses(Svg& s, const Look& l) {
    if (!l.glasses) {
        return;
    }
    // The lenses share the eyes' centres at (-22, 6) and (22, 6), so they have to move together
    // with Eyes. With a radius of 17 their inner edges are at -5 and 5, just where the bridge
    // starts and ends.
    s.Circle(-22, 6, 17, Svg::Line(kBark, 5)).Circle(22, 6, 17, Svg::Line(kBark, 5));
    s.Path(PathD().M(-5, 4).Q(0, 0, 5, 4), Svg::Line(kBark, 5));
    s.Ellipse(-28, 0, 4, 6, Svg::Fill(kCream, 0.6)).Ellipse(16, 0, 4, 6, Svg::Fill(kCream, 0.6));
}

// The head in its own coordinates: centre (0, 0), about 130 px wide.
void Head(Svg& s, const Look& l) {
    if (l.hat != Hat::Scarf) {
        // The ears are centred on the skull's edge at 58 and painted first, so the skull covers
        // their inner halves. A scarf would hide them, so they are left out.
        s.Circle(-58, 8, 13, Ol(s, l.skin)).Circle(58, 8, 13, Ol(s, l.skin));
    }
    s.Ellipse(0, 0, 58, 64, Ol(s, l.skin));
    // The order from here on is the stacking: facial hair under the mouth, hair over the skull,
    // headwear over the hair, and glasses on top of everything.
    FacialHair(s, l);
    Eyes(s, l);
    Mouth(s, l);
    FrontHair(s, l);
    Headwear(s, l);
    Glasses(s, l);
}

// half is half the width, measured from the middle line x = 128. It has to be more than 40, or the
// two shoulder curves would cross; at 54 the flat top between them runs from 114 to 142, the width
// of the body's neck.
void Torso(Svg& s, const Look& l, double top, double bottom, double half) {
    s.Path(PathD()
               .M(128 - half, bottom)
               .L(128 - half, top + 40)
               .Q(128 - half, top, 128 - half + 40, top)
               .L(128 + half - 40, top)
               .Q(128 + half, top, 128 + half, top + 40)
               .L(128 + half, bottom)
               .Z(),
           s.Ol(l.outfit));
    // The two panels leave the shirt open between them: with half = 54 the gap is 48 px at the
    // top, from 104 to 152, and 20 px at the bottom, from 118 to 138.
    if (l.vest) {
        s.Path(PathD()
                   .M(128 - half, bottom)
                   .L(128 - half, top + 40)
                   .Q(128 - half, top, 128 - half + 30, top)
                   .L(118, bottom)
                   .Z(),
               s.Ol(l.accent));
        s.Path(PathD()
                   .M(128 + half, bottom)
                   .L(128 + half, top + 40)
                   .Q(128 + half, top, 128 + half - 30, top)
                   .L(138, bottom)
                   .Z(),
               s.Ol(l.accent));
    } else if (!l.female) {
        // Without a vest, a curved neckline marks the plain shirt.
        s.Path(PathD().M(108, top + 2).Q(128, top + 24, 148, top + 2),
               Svg::Line(Dark(l.outfit, 0.3), 5));
    }
}

Sprite FaceSprite(const Look& l) {
    Svg s(256, 256, 5);
    // Lightened cream would hardly differ from a cream shirt, so the two men in cream get a light
    // acorn backdrop instead of a tint of their outfit.
    s.Circle(128, 128, 124,
             Svg::Fill(l.outfit == kCream ? Light(kAcorn, 0.55) : Light(l.outfit, 0.55)));
    // Stays open until the last End below. The shoulders run down to y = 270, past the canvas, and
    // the clip cuts them along the circle.
    s.BeginClipCircle(128, 128, 124);
    s.Ellipse(128, 60, 110, 50, Svg::Fill(kCream, 0.25));
    s.Begin("translate(128 112)");
    // The drape goes in before the neck and shoulders, which then cover its middle. It needs the
    // same translation as Head, or the two parts of the scarf would not meet.
    HeadBack(s, l, 124);
    s.End();
    s.Rect(110, 160, 36, 40, 8, s.Ol(Dark(l.skin, 0.1)));
    s.Path(PathD().M(24, 270).Q(26, 196, 128, 190).Q(230, 196, 232, 270).Z(), s.Ol(l.outfit));
    if (l.vest) {
        s.Path(PathD().M(24, 270).Q(26, 200, 90, 192).L(116, 270).Z(), s.Ol(l.accent));
        s.Path(PathD().M(232, 270).Q(230, 200, 166, 192).L(140, 270).Z(), s.Ol(l.accent));
    }
    // The scarf's front covers the collar and goes in before the head, so that the chin overlaps
    // it.
    if (l.hat == Hat::Scarf) {
        s.Path(PathD().M(76, 194).Q(128, 232, 180, 194).L(168, 270).L(88, 270).Z(),
               s.Ol(l.hatColour));
    }
    s.Begin("translate(128 112)");
    Head(s, l);
    s.End();
    s.End();
    // Drawn after the clip is closed, so the ring keeps its full width: 124 plus half of 6 is 127,
    // just inside the canvas edge at 128.
    s.Circle(128, 128, 124, Svg::Line(kBark, 6));
    // Both pictures of a look carry the same sku; the second tag and the folder tell them apart.
    return {l.sku, {"Avatar", "Face"}, "avatars/face/" + l.sku + ".svg", s.Str()};
}

Sprite BodySprite(const Look& l) {
    Svg s(256, 512, 5);
    s.Ellipse(128, 492, 84, 14, Svg::Fill(kBark, 0.2));
    // Women's trousers follow the accent, while all men share one muted blue.
    const Rgb trousers = l.female ? Dark(l.accent, 0.15) : Mix(kSky, kBark, 0.55);
    // Legs and shoes.
    s.Rect(92, 320, 34, 150, 14, s.Ol(trousers)).Rect(130, 320, 34, 150, 14, s.Ol(trousers));
    s.Ellipse(104, 480, 26, 14, s.Ol(kBark)).Ellipse(152, 480, 26, 14, s.Ol(kBark));
    // The scale applies first and the translation after it, so the chin at (0, 64) lands at y =
    // 104 + 57.6 = 161.6, over the neck that starts at 150. Head uses the same transform further
    // down.
    s.Begin("translate(128 104) scale(0.9)");
    HeadBack(s, l, 78);
    s.End();
    // Arms behind the torso's edges, then the torso.
    for (double d : {-1.0, 1.0}) {
        // Each arm runs from the shoulder, 60 px off the middle line, to the wrist at 80 px; the
        // hand is centred 8 px below its end.
        const std::string arm =
            PathD().M(128 + 60 * d, 200).Q(128 + 86 * d, 250, 128 + 80 * d, 318);
        Glyph(s, arm, 30, l.outfit);
        s.Circle(128 + 80 * d, 326, 14, s.Ol(l.skin));
    }
    s.Rect(114, 150, 28, 30, 8, s.Ol(Dark(l.skin, 0.1)));
    if (l.dress) {
        s.Path(PathD()
                   .M(78, 200)
                   .Q(80, 172, 128, 170)
                   .Q(176, 172, 178, 200)
                   .L(196, 430)
                   .Q(128, 446, 60, 430)
                   .Z(),
               s.Ol(l.outfit));
        s.Path(PathD().M(70, 400).Q(128, 414, 186, 400), Svg::Line(l.accent, 10));
    } else if (l.female) {
        s.Path(PathD()
                   .M(76, 200)
                   .Q(78, 172, 128, 170)
                   .Q(178, 172, 180, 200)
                   .L(186, 380)
                   .Q(128, 392, 70, 380)
                   .Z(),
               s.Ol(l.outfit));
        s.Path(PathD().M(128, 190).L(128, 384), Svg::Line(Dark(l.outfit, 0.3), 4));
    } else {
        Torso(s, l, 170, 330, 54);
        // The belt is as wide as the torso and covers both its bottom edge at y = 330 and the top
        // of the trousers at 320.
        s.Rect(74, 318, 108, 18, 6, s.Ol(Dark(trousers, 0.2)));
    }
    if (l.hat == Hat::Scarf) {
        s.Path(PathD().M(84, 176).Q(128, 212, 172, 176).L(162, 250).Q(128, 262, 94, 250).Z(),
               s.Ol(l.hatColour));
    }
    s.Begin("translate(128 104) scale(0.9)");
    Head(s, l);
    s.End();
    return {l.sku, {"Avatar", "Fullbody"}, "avatars/body/" + l.sku + ".svg", s.Str()};
}

}  // namespace

// Appends two sprites, face then body, and one catalogue entry per look, without clearing what
// either list already holds. The 14 looks add 28 sprites and 14 entries.
void AddAvatars(Sprites& out, std::vector<AvatarEntry>& catalogue) {
    for (const Look& l : Looks()) {
        out.push_back(FaceSprite(l));
        out.push_back(BodySprite(l));
        catalogue.push_back({l.sku, l.fee});
    }
}

}  // namespace art
