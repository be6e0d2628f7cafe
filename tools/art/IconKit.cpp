/*
 * Draws the motifs that several sprite families share, each by adding shapes to the canvas that
 * the caller passes in. Shapes are painted in call order, so each helper works from back to front
 * and the caller must draw its background first. Padlock and Gem use fixed coordinates inside a
 * moved and scaled group, which they close before returning. Coin and Acorn compute their points
 * from a radius instead, so their main outlines keep the canvas's own weight at any size.
 */
#include "tools/art/IconKit.h"

namespace art {

// The bark stroke is wider by one line width on each side: a glyph of 16 on a canvas with line
// width 5 gets 26 below it, leaving a rim of 5. The wide stroke must come first or it would hide
// the colour.
void Glyph(Svg& s, const std::string& d, double width, Rgb colour) {
    s.Path(d, Svg::Line(kBark, width + 2 * s.LineWidth()));
    s.Path(d, Svg::Line(colour, width));
}

void Padlock(Svg& s, double cx, double cy, double k) {
    s.Begin("translate(" + Num(cx) + " " + Num(cy) + ") scale(" + Num(k) + ")");
    // The shackle's legs end at y -4, below the top of the body at -8, so the body painted next
    // hides their ends.
    Glyph(s, PathD().M(-20, -4).L(-20, -18).A(20, 20, 0, false, true, 20, -18).L(20, -4), 10,
          Light(kBark, 0.7));
    s.Rect(-34, -8, 68, 48, 12, s.Ol(kSun));
    s.Rect(-26, -2, 52, 8, 4, Svg::Fill(kCream, 0.5));
    s.Circle(0, 12, 7, Svg::Fill(kBark)).Rect(-3, 12, 6, 16, 3, Svg::Fill(kBark));
    s.End();
}

void Coin(Svg& s, double cx, double cy, double r) {
    // The darker copy, lower by 12 percent of the radius, forms the coin's edge, so the drawing
    // reaches 1.12 * r below the centre before its outline.
    s.Circle(cx, cy + r * 0.12, r, s.Ol(Dark(kSun, 0.3)));
    s.Circle(cx, cy, r, s.Ol(kSun));
    s.Circle(cx, cy, r * 0.74, Svg::Line(Dark(kSun, 0.2), r * 0.08));
    // Embossed acorn.
    const Rgb emboss = Mix(kSun, kAcorn, 0.55);
    s.Path(PathD()
               .M(cx - r * 0.32, cy - r * 0.1)
               .Q(cx - r * 0.34, cy + r * 0.34, cx, cy + r * 0.46)
               .Q(cx + r * 0.34, cy + r * 0.34, cx + r * 0.32, cy - r * 0.1)
               .Z(),
           Svg::Fill(emboss));
    s.Path(PathD()
               .M(cx - r * 0.4, cy - r * 0.08)
               .Q(cx - r * 0.36, cy - r * 0.42, cx, cy - r * 0.42)
               .Q(cx + r * 0.36, cy - r * 0.42, cx + r * 0.4, cy - r * 0.08)
               .Z(),
           Svg::Fill(Dark(kSun, 0.45)));
    s.Path(PathD().M(cx, cy - r * 0.42).L(cx + r * 0.08, cy - r * 0.56),
           Svg::Line(Dark(kSun, 0.45), r * 0.1));
    s.Ellipse(cx - r * 0.42, cy - r * 0.5, r * 0.16, r * 0.09, Svg::Fill(kCream, 0.7));
}

void Gem(Svg& s, double cx, double cy, double k) {
    // The outline is 100 units wide, from -50 to 50, so dividing by 100 makes k the gem's width in
    // canvas units, before its stroke.
    s.Begin("translate(" + Num(cx) + " " + Num(cy) + ") scale(" + Num(k / 100) + ")");
    const std::string outline = PathD().M(-50, -18).L(-28, -42).L(28, -42).L(50, -18).L(0, 46).Z();
    s.Path(outline, Svg::Fill(kSky));
    s.Path(PathD().M(-50, -18).L(50, -18).L(28, -42).L(-28, -42).Z(), Svg::Fill(Light(kSky, 0.45)));
    s.Path(PathD().M(-20, -18).L(0, 46).L(20, -18).Z(), Svg::Fill(Light(kSky, 0.25)));
    s.Path(PathD().M(20, -18).L(0, 46).L(50, -18).Z(), Svg::Fill(Dark(kSky, 0.2)));
    s.Path(PathD().M(-28, -42).L(-20, -18).L(0, -42).L(20, -18).L(28, -42),
           Svg::Line(Dark(kSky, 0.25), 3));
    // The outline is stroked after the facets, since they would otherwise cover its inner half.
    s.Path(outline, Svg::Line(kBark, 6));
    s.Path(PathD().M(-30, -30).L(-18, -36), Svg::Line(kCream, 6, 0.8));
    s.End();
}

void Acorn(Svg& s, double cx, double cy, double r) {
    s.Path(PathD()
               .M(cx - r * 0.72, cy - r * 0.2)
               .Q(cx - r * 0.78, cy + r * 0.7, cx, cy + r)
               .Q(cx + r * 0.78, cy + r * 0.7, cx + r * 0.72, cy - r * 0.2)
               .Z(),
           s.Ol(kAcorn));
    s.Ellipse(cx - r * 0.3, cy + r * 0.2, r * 0.12, r * 0.3, Svg::Fill(kCream, 0.35));
    // The cap comes after the nut and reaches below the nut's flat top at -0.2 * r, hiding that
    // edge.
    s.Path(PathD()
               .M(cx - r * 0.86, cy - r * 0.12)
               .Q(cx - r * 0.8, cy - r * 0.8, cx, cy - r * 0.8)
               .Q(cx + r * 0.8, cy - r * 0.8, cx + r * 0.86, cy - r * 0.12)
               .Q(cx, cy + r * 0.04, cx - r * 0.86, cy - r * 0.12)
               .Z(),
           s.Ol(Dark(kAcorn, 0.45)));
    s.Path(PathD().M(cx, cy - r * 0.8).Q(cx + r * 0.1, cy - r * 1.05, cx + r * 0.3, cy - r * 1.05),
           Svg::Line(kBark, r * 0.16));
}

void GrassTuft(Svg& s, double x, double y, Rgb c) {
    s.Path(PathD()
               .M(x - 14, y)
               .Q(x - 12, y - 18, x - 18, y - 30)
               .Q(x - 4, y - 16, x, y - 36)
               .Q(x + 4, y - 16, x + 18, y - 28)
               .Q(x + 12, y - 16, x + 14, y)
               .Z(),
           Svg::Fill(c));
}

}  // namespace art
