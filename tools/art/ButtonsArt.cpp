// Button frames, panels, tabs, bars and bubbles: the stretchable pieces of the
// interface. They are drawn flat with a darker lip at the bottom edge.
#include "tools/art/Sprite.h"
#include "tools/art/Svg.h"

namespace art {
namespace {

// Only the square and round buttons carry the extra Btn tag; the other pieces use kUi.
const std::vector<std::string> kBtn = {"Ui", "Btn"};
const std::vector<std::string> kUi = {"Ui"};

// A rounded slab with a lip below and a soft shine on top.
void Slab(Svg& s, double x, double y, double w, double h, double r, Rgb c) {
    // Insetting by half the line width keeps the outline inside the given box. With h = 128 and a
    // line of 6 the lip is 12.8, so the face spans y = 3 to 112.2 and the darker slab 15.8 to 125,
    // which leaves 3 px for the outline.
    const double lw = s.LineWidth(), lip = h * 0.1;
    s.Rect(x + lw / 2, y + lip + lw / 2, w - lw, h - lip - lw, r, s.Ol(Dark(c, 0.35)));
    s.Rect(x + lw / 2, y + lw / 2, w - lw, h - lip - lw, r, s.Ol(c));
    // Sized as shares of the slab, with a radius of half its own height, so the shine has round
    // ends at any size.
    s.Rect(x + w * 0.08, y + h * 0.13, w * 0.84, h * 0.2, h * 0.1, Svg::Fill(kCream, 0.4));
}

Sprite SquareButton(const std::string& key, Rgb c) {
    Svg s(320, 128, 6);
    s.SetStretch(true);
    Slab(s, 0, 0, 320, 128, 40, c);
    return {key, kBtn, "ui/" + key + ".svg", s.Str()};
}

Sprite RoundButton(const std::string& key, Rgb c) {
    Svg s(144, 144, 6);
    // The same circle twice, 9 px apart: the darker lower one shows only as the lip. Unlike the
    // slabs, round buttons do not turn stretching on, which would make ovals of them.
    s.Circle(72, 78, 66, s.Ol(Dark(c, 0.35)));
    s.Circle(72, 69, 66, s.Ol(c));
    s.Ellipse(72, 34, 38, 14, Svg::Fill(kCream, 0.45));
    return {key, kBtn, "ui/" + key + ".svg", s.Str()};
}

Sprite PopupPanel() {
    Svg s(900, 1200, 10);
    s.SetStretch(true);
    // The dark slab ends at y = 1195 and the cream one at 1175, which makes a lip of 20 px; the 5
    // px margins hold half of the 10 px outline.
    s.Rect(5, 22, 890, 1173, 64, s.Ol(Dark(kAcorn, 0.2)));
    s.Rect(5, 5, 890, 1170, 64, s.Ol(kCream));
    // The inner frame has a smaller radius than the panel, 44 against 64, so that its corners
    // follow the panel's.
    s.Rect(34, 34, 832, 1112, 44, Svg::Line(Light(kAcorn, 0.55), 6));
    return {"PopupPanel", kUi, "ui/PopupPanel.svg", s.Str()};
}

// A wooden sign for popup titles, with two pegs.
Sprite PopupHeader() {
    Svg s(720, 160, 8);
    s.SetStretch(true);
    s.Rect(4, 20, 712, 136, 40, s.Ol(Dark(kAcorn, 0.3)));
    s.Rect(4, 4, 712, 132, 40, s.Ol(kAcorn));
    s.Path(PathD().M(60, 52).Q(250, 40, 420, 56).Q(540, 66, 660, 50),
           Svg::Line(Dark(kAcorn, 0.25), 6, 0.6));
    s.Path(PathD().M(90, 96).Q(300, 108, 480, 92).Q(580, 86, 640, 98),
           Svg::Line(Dark(kAcorn, 0.25), 6, 0.6));
    s.Circle(40, 70, 12, s.Ol(kSun, 0.6)).Circle(680, 70, 12, s.Ol(kSun, 0.6));
    return {"PopupHeader", kUi, "ui/PopupHeader.svg", s.Str()};
}

Sprite ListRow() {
    Svg s(960, 200, 6);
    s.SetStretch(true);
    s.Rect(3, 12, 954, 185, 36, s.Ol(Light(kAcorn, 0.35)));
    s.Rect(3, 3, 954, 182, 36, s.Ol(Light(kSun, 0.8)));
    return {"ListRow", kUi, "ui/ListRow.svg", s.Str()};
}

Sprite Tab(const std::string& key, Rgb c) {
    Svg s(300, 120, 6);
    s.SetStretch(true);
    // Only the top corners are rounded; the straight bottom edge lets the tab stand on whatever
    // lies below it.
    s.Path(PathD().M(3, 117).L(3, 40).Q(3, 3, 40, 3).L(260, 3).Q(297, 3, 297, 40).L(297, 117).Z(),
           s.Ol(c));
    s.Rect(30, 18, 240, 18, 9, Svg::Fill(kCream, 0.4));
    return {key, kUi, "ui/" + key + ".svg", s.Str()};
}

Sprite Bar(const std::string& key, Rgb c, bool shine) {
    Svg s(600, 56, 5);
    s.SetStretch(true);
    // The radius is half of the height of 51, so the ends are full half circles. Track and fill
    // share this shape and line up when laid over each other.
    s.Rect(2.5, 2.5, 595, 51, 25.5, s.Ol(c));
    if (shine) {
        s.Rect(24, 10, 552, 12, 6, Svg::Fill(kCream, 0.45));
    }
    return {key, kUi, "ui/" + key + ".svg", s.Str()};
}

Sprite Capsule(const std::string& key, Rgb c, double opacity, double radius) {
    Svg s(640, 128, 0);
    s.SetStretch(true);
    // There is no outline, so the shape may fill the whole canvas. A radius of 64, half the
    // height, gives the toast its round ends, and 0 makes the dimmer a plain rectangle.
    s.Rect(0, 0, 640, 128, radius, Svg::Fill(c, opacity));
    return {key, kUi, "ui/" + key + ".svg", s.Str()};
}

Sprite InputField() {
    Svg s(800, 128, 6);
    s.SetStretch(true);
    s.Rect(3, 3, 794, 122, 36, s.Ol(kCream));
    // A darker strip under the top edge, where the buttons have a bright shine, makes the field
    // look sunken.
    s.Rect(16, 16, 768, 14, 7, Svg::Fill(Light(kAcorn, 0.6)));
    return {"InputField", kUi, "ui/InputField.svg", s.Str()};
}

// Where a speech bubble's tail sits.
enum class Tail { LowerLeft, LowerRight, UpperRight };

// Speech bubble with its tail on the lower left, mirrored to the lower right,
// or turned to the upper right (the opponent's, towards the face above it).
// The shine lies along the top of the body whichever way it is turned.
Sprite ChatBubble(const std::string& key, Rgb c, Tail tail) {
    Svg s(480, 220, 6);
    s.SetStretch(true);
    if (tail == Tail::LowerRight) {
        // Maps x to 480 - x, so the tail's tip moves from 50 to 430 at the same height.
        s.Begin("translate(480 0) scale(-1 1)");
    } else if (tail == Tail::UpperRight) {
        // Half a turn about the canvas centre takes the tail's tip from (50, 216) to (430, 4) and
        // the body from y = 3..177 to 43..217.
        s.Begin("rotate(180 240 110)");
    }
    s.Path(PathD()
               .M(40, 3)
               .L(440, 3)
               .Q(477, 3, 477, 40)
               .L(477, 140)
               .Q(477, 177, 440, 177)
               .L(110, 177)
               .L(50, 216)
               .L(64, 177)
               .L(40, 177)
               .Q(3, 177, 3, 140)
               .L(3, 40)
               .Q(3, 3, 40, 3)
               .Z(),
           s.Ol(c));
    // The turned group closes before the shine, which would otherwise end up at the bottom. The
    // mirrored group stays open until after it, so its shine is mirrored along with the body. Each
    // Begin above is matched by exactly one End.
    if (tail == Tail::UpperRight) {
        s.End();
    }
    // The shine lies 15 px below the body's top edge either way: 3 + 15 = 18 upright and 43 + 15 =
    // 58 when turned.
    s.Rect(30, tail == Tail::UpperRight ? 58 : 18, 300, 16, 8, Svg::Fill(kCream, 0.5));
    if (tail == Tail::LowerRight) {
        s.End();
    }
    return {key, kUi, "ui/" + key + ".svg", s.Str()};
}

// The tutorial's spotlight: the dimmer's shade with a round hole in the middle
// and a warm rim around it.
Sprite Spotlight() {
    Svg s(600, 600, 0);
    // The outer square runs clockwise and the circle counter-clockwise, so under SVG's default
    // nonzero fill rule the circle becomes a hole; with both in the same direction it would be
    // filled. The circle takes two half arcs because an arc that ends where it starts draws
    // nothing.
    s.Path(PathD()
               .M(0, 0)
               .L(600, 0)
               .L(600, 600)
               .L(0, 600)
               .Z()
               .M(300, 150)
               .A(150, 150, 0, true, false, 300, 450)
               .A(150, 150, 0, true, false, 300, 150)
               .Z(),
           Svg::Fill(kBark, 0.55));
    s.Circle(300, 300, 150, Svg::Line(kSun, 10, 0.9));
    return {"Spotlight", kUi, "ui/Spotlight.svg", s.Str()};
}

}  // namespace

// Each key names both the sprite and its file under ui/, so a repeated key would give two sprites
// the same path.
void AddButtons(Sprites& out) {
    out.push_back(SquareButton("SquareBlue", kSky));
    out.push_back(SquareButton("SquareYellow", kSun));
    out.push_back(SquareButton("SquareGreen", kLeaf));
    out.push_back(SquareButton("SquareRed", kBerry));
    out.push_back(SquareButton("SquareOrange", kEmber));
    out.push_back(SquareButton("SquareGrey", Mix(kCream, kBark, 0.35)));
    out.push_back(RoundButton("RoundCream", kCream));
    out.push_back(RoundButton("RoundGreen", kLeaf));
    out.push_back(RoundButton("RoundOrange", kEmber));
    out.push_back(RoundButton("RoundBlue", kSky));
    out.push_back(PopupPanel());
    out.push_back(PopupHeader());
    out.push_back(ListRow());
    out.push_back(Tab("TabActive", kEmber));
    out.push_back(Tab("TabInactive", Light(kAcorn, 0.45)));
    out.push_back(Bar("SliderBack", Light(kAcorn, 0.55), false));
    out.push_back(Bar("SliderFill", kLeaf, true));
    out.push_back(Bar("SliderFillGold", kSun, true));
    out.push_back(Capsule("ToastBackground", kBark, 0.85, 64));
    // The same colour and opacity as in Spotlight, and the two should change together so that the
    // screen's shade stays the same.
    out.push_back(Capsule("Dimmer", kBark, 0.55, 0));
    out.push_back(Spotlight());
    out.push_back(InputField());
    out.push_back(ChatBubble("ChatBubble", kCream, Tail::LowerLeft));
    out.push_back(ChatBubble("ChatBubbleOwn", Light(kLeaf, 0.55), Tail::LowerRight));
    out.push_back(ChatBubble("ChatBubbleOpponent", kCream, Tail::UpperRight));
}

}  // namespace art
