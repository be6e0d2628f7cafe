// Chat emoji: round sun-yellow faces. The sprite's key is the name sent in chat.
#include <functional>

#include "tools/art/IconKit.h"

namespace art {
namespace {

// Shared by mouths and closed eyes, so a new width here changes them together. The brows ask
// Svg::Line for their own widths instead.
const Style kInk = Svg::Line(kBark, 6);

// Call this before the features, because later shapes paint over earlier ones. The disc reaches
// from 8 to 120 across and from 10 to 122 down, which leaves at least 6 units of the 128 canvas
// for its outline.
void Face(Svg& s) {
    s.Circle(64, 66, 56, s.Ol(kSun));
    s.Ellipse(44, 26, 16, 7, Svg::Fill(kCream, 0.55));
}

// The eyes sit 20 to either side of the face's middle at x = 64. Faces with a special eye draw
// their own instead of calling this.
void Dots(Svg& s) {
    s.Circle(44, 56, 7, Svg::Fill(kBark)).Circle(84, 56, 7, Svg::Fill(kBark));
}

void Cheeks(Svg& s) {
    s.Ellipse(30, 76, 10, 6, Svg::Fill(kBerry, 0.35))
        .Ellipse(98, 76, 10, 6, Svg::Fill(kBerry, 0.35));
}

// y is the straight upper lip, w is half the width and h is the depth. The control points lie at
// the lower corners, so the sides leave the lip vertically and meet flat at the bottom. Laugh
// passes 72, 28, 32: the mouth runs from x 36 to 92 and down to y 104.
void OpenMouth(Svg& s, double y, double w, double h) {
    s.Path(PathD()
               .M(64 - w, y)
               .L(64 + w, y)
               .Q(64 + w, y + h, 64, y + h)
               .Q(64 - w, y + h, 64 - w, y)
               .Z(),
           s.Ol(Dark(kBerry, 0.45), 0.8));
    // The tongue scales with the mouth and stays inside it: for Laugh its centre is at about 95
    // and its half height is 6.4, so it ends near 101, above the bottom at 104.
    s.Ellipse(64, y + h * 0.72, w * 0.5, h * 0.2, Svg::Fill(Light(kBerry, 0.25)));
}

// The heart is drawn round its own origin, from y -16 to 14, then moved and scaled by the group.
// The scale would thicken the outline too, so its weight is divided by k: at 2.7 it is 0.8 / 2.7,
// which the group brings back to 0.8. k must not be zero.
void HeartShape(Svg& s, double cx, double cy, double k, Rgb c) {
    s.Begin("translate(" + Num(cx) + " " + Num(cy) + ") scale(" + Num(k) + ")");
    s.Path(PathD()
               .M(0, 14)
               .C(-22, 0, -18, -16, -8, -16)
               .C(-3, -16, 0, -12, 0, -9)
               .C(0, -12, 3, -16, 8, -16)
               .C(18, -16, 22, 0, 0, 14)
               .Z(),
           s.Ol(c, 0.8 / k));
    s.End();
}

using Draw = std::function<void(Svg&)>;

// Runs the drawing on a fresh canvas, then builds both the key and the file name from the one
// name: "Smile" gives Emoji_Smile and emoji/Emoji_Smile.svg. Two emoji with the same name would
// make the uniqueness check in Main.cpp fail.
Sprite Emoji(const std::string& name, const Draw& draw) {
    Svg s(128, 128, 5);
    draw(s);
    const std::string key = "Emoji_" + name;
    return {key, {"emoji"}, "emoji/" + key + ".svg", s.Str()};
}

}  // namespace

void AddEmoji(Sprites& out) {
    out.push_back(Emoji("Smile", [](Svg& s) {
        // The comma operator runs its operands from left to right, so the face is down before the
        // eyes and cheeks go on it.
        Face(s), Dots(s), Cheeks(s);
        s.Path(PathD().M(40, 80).Q(64, 100, 88, 80), kInk);
    }));
    out.push_back(Emoji("Laugh", [](Svg& s) {
        Face(s), Cheeks(s);
        // Both eyes are subpaths of one path. The control points at 44 lie above the ends at 58,
        // so each lid arches up to y 51, halfway between them.
        s.Path(PathD().M(34, 58).Q(44, 44, 54, 58).M(74, 58).Q(84, 44, 94, 58), kInk);
        OpenMouth(s, 72, 28, 32);
    }));
    out.push_back(Emoji("Wink", [](Svg& s) {
        Face(s), Cheeks(s);
        s.Circle(44, 56, 7, Svg::Fill(kBark));
        s.Path(PathD().M(74, 58).Q(84, 50, 94, 58), kInk);
        s.Path(PathD().M(42, 82).Q(66, 98, 88, 78), kInk);
    }));
    out.push_back(Emoji("Love", [](Svg& s) {
        Face(s);
        // The hearts take the usual eye places, so this face leaves out Dots.
        HeartShape(s, 44, 56, 1.1, kBerry);
        HeartShape(s, 84, 56, 1.1, kBerry);
        s.Path(PathD().M(40, 82).Q(64, 102, 88, 82), kInk);
    }));
    out.push_back(Emoji("Cool", [](Svg& s) {
        Face(s);
        // Both lenses and the bar are one closed outline, joined by the bridge at y 56 between x
        // 66 and 62. Separate lenses would show a line where they meet the bar.
        s.Path(PathD()
                   .M(22, 48)
                   .L(106, 48)
                   .L(102, 56)
                   .Q(98, 72, 80, 70)
                   .Q(68, 68, 66, 56)
                   .L(62, 56)
                   .Q(60, 68, 48, 70)
                   .Q(30, 72, 26, 56)
                   .Z(),
               s.Ol(kBark, 0.6));
        s.Path(PathD().M(34, 54).L(44, 54), Svg::Line(kCream, 4, 0.7));
        s.Path(PathD().M(46, 86).Q(68, 96, 86, 82), kInk);
    }));
    out.push_back(Emoji("Surprised", [](Svg& s) {
        Face(s);
        s.Circle(44, 52, 10, s.Ol(kCream, 0.6)).Circle(84, 52, 10, s.Ol(kCream, 0.6));
        s.Circle(44, 53, 5, Svg::Fill(kBark)).Circle(84, 53, 5, Svg::Fill(kBark));
        s.Ellipse(64, 88, 12, 15, s.Ol(Dark(kBerry, 0.45), 0.8));
    }));
    out.push_back(Emoji("Sad", [](Svg& s) {
        Face(s), Dots(s);
        // The inner ends are higher than the outer ones, 36 against 42, which gives the worried
        // look. Angry slopes its brows the other way.
        s.Path(PathD().M(32, 42).L(50, 36).M(96, 42).L(78, 36), Svg::Line(kBark, 5));
        s.Path(PathD().M(44, 92).Q(64, 76, 84, 92), kInk);
    }));
    out.push_back(Emoji("Cry", [](Svg& s) {
        Face(s);
        s.Path(PathD().M(34, 58).Q(44, 50, 54, 58).M(74, 58).Q(84, 50, 94, 58), kInk);
        s.Path(PathD().M(40, 64).Q(30, 82, 38, 90).Q(48, 92, 46, 78).Z(),
               s.Ol(Light(kSky, 0.25), 0.7));
        s.Path(PathD().M(88, 64).Q(98, 82, 90, 90).Q(80, 92, 82, 78).Z(),
               s.Ol(Light(kSky, 0.25), 0.7));
        OpenMouth(s, 84, 16, 18);
    }));
    out.push_back(Emoji("Angry", [](Svg& s) {
        // Face has a fixed colour, so its disc and highlight are repeated here. A change to the
        // face's place or size must be made in both.
        s.Circle(64, 66, 56, s.Ol(Mix(kEmber, kBerry, 0.5)));
        s.Ellipse(44, 26, 16, 7, Svg::Fill(kCream, 0.45));
        s.Path(PathD().M(30, 40).L(54, 50).M(98, 40).L(74, 50), Svg::Line(kBark, 7));
        s.Circle(46, 60, 6, Svg::Fill(kBark)).Circle(82, 60, 6, Svg::Fill(kBark));
        s.Path(PathD().M(42, 92).Q(64, 78, 86, 92), kInk);
    }));
    out.push_back(Emoji("Thinking", [](Svg& s) {
        Face(s), Dots(s);
        s.Path(PathD().M(32, 40).Q(44, 32, 54, 40).M(76, 34).L(96, 38), Svg::Line(kBark, 5));
        s.Path(PathD().M(50, 84).L(78, 80), kInk);
        s.Ellipse(42, 104, 20, 12, s.Ol(Dark(kSun, 0.12), 0.8));
        // The finger ends at y 104, the middle of the fist, and is painted after it so that the
        // two overlap without a gap.
        s.Rect(52, 78, 10, 26, 5, s.Ol(Dark(kSun, 0.12), 0.8));
    }));
    out.push_back(Emoji("Sleepy", [](Svg& s) {
        Face(s);
        s.Path(PathD().M(34, 58).Q(44, 66, 54, 58).M(74, 58).Q(84, 66, 94, 58), kInk);
        s.Ellipse(64, 88, 8, 6, s.Ol(Dark(kBerry, 0.45), 0.8));
        s.Path(PathD().M(92, 86).Q(84, 100, 92, 104).Q(100, 100, 92, 86).Z(),
               s.Ol(Light(kSky, 0.3), 0.7));
    }));
    out.push_back(Emoji("Tongue", [](Svg& s) {
        Face(s), Dots(s), Cheeks(s);
        s.Path(PathD().M(40, 78).Q(64, 94, 88, 78), kInk);
        // The mouth line dips to y 86 in the middle. The tongue starts at 84 and is painted later,
        // so it covers that stretch of the line.
        s.Path(PathD().M(56, 84).L(56, 96).Q(64, 110, 72, 96).L(72, 84).Z(),
               s.Ol(Light(kBerry, 0.2), 0.8));
    }));
    out.push_back(Emoji("ThumbsUp", [](Svg& s) {
        // The cuff ends at x = 40, where the hand begins, and both end at y 114.
        s.Rect(18, 58, 22, 56, 6, s.Ol(kSky));
        s.Path(PathD()
                   .M(40, 60)
                   .L(58, 30)
                   .Q(62, 14, 72, 18)
                   .Q(80, 24, 74, 50)
                   .L(100, 50)
                   .Q(112, 52, 108, 66)
                   .Q(112, 78, 104, 84)
                   .Q(108, 96, 98, 102)
                   .Q(100, 112, 86, 114)
                   .L(40, 114)
                   .Z(),
               s.Ol(kSun));
        s.Path(PathD().M(80, 66).L(106, 66).M(80, 84).L(102, 84).M(80, 100).L(96, 100),
               Svg::Line(kBark, 4, 0.6));
    }));
    out.push_back(Emoji("Heart", [](Svg& s) {
        HeartShape(s, 64, 70, 2.7, kBerry);
        s.Ellipse(46, 48, 8, 5, Svg::Fill(kCream, 0.6));
    }));
}

}  // namespace art
