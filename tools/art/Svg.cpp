/*
 * Builds an SVG document as text. Each shape call appends an element to body_, with its paint
 * written by Attrs, and Str wraps the collected body in the root element. PathD, StarPath and
 * BlobPath produce the path data that Svg::Path takes. Coordinates pass through Num, which keeps
 * them short and uniform.
 */
#include "tools/art/Svg.h"

#include <cmath>
#include <cstdio>

namespace art {

// The buffer holds exactly a hash, six digits and the terminator, so each channel must be within 0
// to 255.
std::string Hex(Rgb c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string Num(double v) {
    // Tiny negatives would otherwise print as "-0.00" and end up as "-0".
    if (std::fabs(v) < 0.005) {
        return "0";
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    // The two decimals guarantee a point, which stops this loop before it reaches whole digits:
    // "100.00" becomes "100." and then "100".
    while (s.back() == '0') {
        s.pop_back();
    }
    if (s.back() == '.') {
        s.pop_back();
    }
    return s;
}

Svg::Svg(double width, double height, double lineWidth)
    : width_(width), height_(height), line_(lineWidth) {}

Style Svg::Ol(Rgb fill) const {
    return {Hex(fill), Hex(kBark), line_, 1};
}
Style Svg::Ol(Rgb fill, double lineScale) const {
    return {Hex(fill), Hex(kBark), line_ * lineScale, 1};
}
Style Svg::Fill(Rgb fill, double opacity) {
    return {Hex(fill), "", 0, opacity};
}
Style Svg::Line(Rgb colour, double width, double opacity) {
    return {"", Hex(colour), width, opacity};
}

// The result starts with a space so it can follow an element's last attribute directly.
std::string Svg::Attrs(const Style& s) {
    // A missing fill must be written as "none", because SVG fills shapes with black by default.
    std::string a = " fill=\"" + (s.fill.empty() ? std::string("none") : s.fill) + "\"";
    if (!s.stroke.empty() && s.width > 0) {
        a += " stroke=\"" + s.stroke + "\" stroke-width=\"" + Num(s.width) +
             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    }
    if (s.opacity < 1) {
        // A shape painted once takes its paint's own opacity: the same pixels
        // as a whole-shape opacity, which renderers draw through a layer of
        // its own, several times slower.
        const bool filled = !s.fill.empty();
        const bool stroked = !s.stroke.empty() && s.width > 0;
        // With both paints the opacity must apply to the whole shape: the inner half of the
        // outline overlaps the fill, which would show through if each were faded separately.
        const char* name = filled && stroked ? "opacity"
                           : stroked         ? "stroke-opacity"
                                             : "fill-opacity";
        a += std::string(" ") + name + "=\"" + Num(s.opacity) + "\"";
    }
    return a;
}

Svg& Svg::Rect(double x, double y, double w, double h, double r, const Style& s) {
    body_ += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
             Num(h) + "\"";
    if (r > 0) {
        body_ += " rx=\"" + Num(r) + "\"";
    }
    body_ += Attrs(s) + "/>\n";
    return *this;
}

Svg& Svg::Circle(double cx, double cy, double r, const Style& s) {
    body_ += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\"" +
             Attrs(s) + "/>\n";
    return *this;
}

Svg& Svg::Ellipse(double cx, double cy, double rx, double ry, const Style& s) {
    body_ += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" +
             Num(ry) + "\"" + Attrs(s) + "/>\n";
    return *this;
}

Svg& Svg::Path(const std::string& d, const Style& s) {
    body_ += "<path d=\"" + d + "\"" + Attrs(s) + "/>\n";
    return *this;
}

Svg& Svg::Polyline(const std::vector<double>& xy, const Style& s) {
    std::string pts;
    // Takes x, y pairs; testing i + 1 ignores an odd last value and copes with an empty list.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (i > 0) {
            pts += ' ';
        }
        pts += Num(xy[i]);
        pts += ',';
        pts += Num(xy[i + 1]);
    }
    body_ += "<polyline points=\"" + pts + "\"" + Attrs(s) + "/>\n";
    return *this;
}

// Each Begin or BeginClipCircle needs one matching End, since Str does not close open groups.
Svg& Svg::Begin(const std::string& transform) {
    body_ += "<g transform=\"" + transform + "\">\n";
    return *this;
}

Svg& Svg::BeginClipCircle(double cx, double cy, double r) {
    // The counter gives ids c1, c2 and so on, unique within this Svg only.
    const std::string id = std::to_string(++clips_);
    body_ += "<clipPath id=\"c";
    body_ += id;
    body_ += "\"><circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) +
             "\"/></clipPath>\n<g clip-path=\"url(#c";
    body_ += id;
    body_ += ")\">\n";
    return *this;
}

Svg& Svg::End() {
    body_ += "</g>\n";
    return *this;
}

// The viewBox equals the size, so one drawing unit is one pixel at natural size. The body is left
// intact, so drawing may continue afterwards.
std::string Svg::Str() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width_) + "\" height=\"" +
           Num(height_) + "\" viewBox=\"0 0 " + Num(width_) + " " + Num(height_) + "\"" +
           (stretch_ ? " preserveAspectRatio=\"none\"" : "") + ">\n" + body_ + "</svg>\n";
}

// Commands are separated by a space, with the letter tight against its first number: M(0, 0).L(10,
// 0) gives "M0 0 L10 0".
PathD& PathD::Add(char op, std::initializer_list<double> v) {
    if (!d_.empty()) {
        d_ += ' ';
    }
    d_ += op;
    bool first = true;
    for (double x : v) {
        if (!first) {
            d_ += ' ';
        }
        d_ += Num(x);
        first = false;
    }
    return *this;
}

PathD& PathD::M(double x, double y) {
    return Add('M', {x, y});
}
PathD& PathD::L(double x, double y) {
    return Add('L', {x, y});
}
PathD& PathD::Q(double x1, double y1, double x, double y) {
    return Add('Q', {x1, y1, x, y});
}
PathD& PathD::C(double x1, double y1, double x2, double y2, double x, double y) {
    return Add('C', {x1, y1, x2, y2, x, y});
}
PathD& PathD::A(double rx, double ry, double rot, bool large, bool sweep, double x, double y) {
    // Arc flags must be the digits 0 or 1, which is how Num prints these values.
    return Add('A', {rx, ry, rot, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y});
}
PathD& PathD::Z() {
    d_ += " Z";
    return *this;
}

// Corners alternate between the two radii, half a ray apart: 5 points give 10 corners at 36 degree
// steps. The default of -90 puts the first tip at the top, as y runs down.
std::string StarPath(double cx, double cy, double outer, double inner, int points,
                     double rotationDeg) {
    PathD p;
    const double step = kPi / points;
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        double a = rotationDeg * kPi / 180 + i * step;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        i == 0 ? p.M(x, y) : p.L(x, y);
    }
    return p.Z();
}

std::string BlobPath(const std::vector<double>& xy) {
    const size_t n = xy.size() / 2;
    // Indices wrap around to close the curve, so at least one point is required.
    auto px = [&](size_t i) { return xy[(i % n) * 2]; };
    auto py = [&](size_t i) { return xy[(i % n) * 2 + 1]; };
    PathD p;
    p.M(px(0), py(0));
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero when i
        // is 0.
        size_t a = i + n - 1, b = i, c = i + 1, d = i + 2;
        // Each control point lies a sixth of the distance between the neighbours away from its
        // end. For the square (0,0), (60,0), (60,60), (0,60) the first segment gets controls
        // (10,-10) and (50,-10).
        p.C(px(b) + (px(c) - px(a)) / 6, py(b) + (py(c) - py(a)) / 6, px(c) - (px(d) - px(b)) / 6,
            py(c) - (py(d) - py(b)) / 6, px(c), py(c));
    }
    return p.Z();
}

// Scrambles the state by shifts and xors, then divides its low 24 bits by 2 to the 24th, so the
// result stays below 1. The same seed repeats the same sequence.
double Rand::Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return (s_ & 0xFFFFFF) / double(0x1000000);
}

}  // namespace art
