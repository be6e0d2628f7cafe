#pragma once
// A tiny SVG writer: shapes are appended as text in drawing order. Numbers are
// printed with at most two decimals so the output is the same on every run.
#include <numbers>
#include <string>
#include <vector>

#include "tools/art/Palette.h"

namespace art {

inline constexpr double kPi = std::numbers::pi;

std::string Num(double v);

// How one shape is painted. An empty colour means "none".
struct Style {
    std::string fill;
    std::string stroke;
    double width = 0;
    double opacity = 1;
};

// Filled with an outline of the current sprite's line width (see Svg::Ol).
struct Paint {
    Rgb fill;
};

class Svg {
public:
    Svg(double width, double height, double lineWidth);

    double Width() const { return width_; }
    double Height() const { return height_; }
    double LineWidth() const { return line_; }
    // Stretchable sprites (panels, bars) fill any drawn size instead of keeping
    // their aspect ratio.
    void SetStretch(bool stretch) { stretch_ = stretch; }

    // Styles in the house manner: outlined fill, plain fill, stroke only.
    Style Ol(Rgb fill) const;
    Style Ol(Rgb fill, double lineScale) const;
    static Style Fill(Rgb fill, double opacity = 1);
    static Style Line(Rgb colour, double width, double opacity = 1);

    Svg& Rect(double x, double y, double w, double h, double r, const Style& s);
    Svg& Circle(double cx, double cy, double r, const Style& s);
    Svg& Ellipse(double cx, double cy, double rx, double ry, const Style& s);
    Svg& Path(const std::string& d, const Style& s);
    Svg& Polyline(const std::vector<double>& xy, const Style& s);

    // Groups with a transform ("translate(..) rotate(..)") and an optional clip.
    Svg& Begin(const std::string& transform);
    Svg& BeginClipCircle(double cx, double cy, double r);
    Svg& End();

    std::string Str() const;

private:
    static std::string Attrs(const Style& s);

    double width_, height_, line_;
    std::string body_;
    int clips_ = 0;
    bool stretch_ = false;
};

// Path data builder: Path().M(0, 0).L(10, 0).Z().
class PathD {
public:
    PathD& M(double x, double y);
    PathD& L(double x, double y);
    PathD& Q(double x1, double y1, double x, double y);
    PathD& C(double x1, double y1, double x2, double y2, double x, double y);
    PathD& A(double rx, double ry, double rot, bool large, bool sweep, double x, double y);
    PathD& Z();
    operator std::string() const { return d_; }
    const std::string& Str() const { return d_; }

private:
    PathD& Add(char op, std::initializer_list<double> v);
    std::string d_;
};

// Points of a regular star or polygon, as path data.
std::string StarPath(double cx, double cy, double outer, double inner, int points,
                     double rotationDeg = -90);
// A closed smooth blob through the given points (Catmull-Rom).
std::string BlobPath(const std::vector<double>& xy);

// A small deterministic random source for scattered decoration.
class Rand {
public:
    explicit Rand(unsigned seed) : s_(seed * 2654435761u + 12345u) {}
    double Next();  // in [0, 1)
    double Range(double a, double b) { return a + (b - a) * Next(); }

private:
    unsigned s_;
};

}  // namespace art
