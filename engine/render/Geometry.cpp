#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kHalfFeather = 0.5f;
// Points closer than this (in pixels) are the same point.
constexpr float kSamePoint = 0.25f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v / length : Vec2{};
}
Vec2 RotateRadians(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
SDL_Color Transparent(SDL_Color color) {
    color.a = 0;
    return color;
}

std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points, bool closed) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) {
        if (out.empty() || Vec2::Distance(out.back(), p) >= kSamePoint) {
            out.push_back(p);
        }
    }
    if (closed && out.size() > 1 && Vec2::Distance(out.front(), out.back()) < kSamePoint) {
        out.pop_back();
    }
    return out;
}

// A fan of `sweep` radians about `centre` from unit vector `from` to `to`:
// solid to `core`, fading out to `outer`. Both ends are used exactly, so the
// fan shares its edges with the strokes beside it and no pixel falls between.
void AppendArc(Mesh& mesh, Vec2 centre, Vec2 from, Vec2 to, float sweep, float core, float outer,
               SDL_Color color) {
    const int steps = ArcSteps(sweep, outer);
    const int hub = mesh.Add(centre, color);
    int previousInner = -1;
    int previousOuter = -1;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 direction =
            i == 0 ? from
                   : (i == steps ? to : RotateRadians(from, sweep * static_cast<float>(i) / steps));
        const int inner = mesh.Add(centre + direction * core, color);
        const int rim = mesh.Add(centre + direction * outer, Transparent(color));
        if (i > 0) {
            mesh.AddTriangle(hub, previousInner, inner);
            mesh.AddQuad(previousInner, previousOuter, rim, inner);
        }
        previousInner = inner;
        previousOuter = rim;
    }
}

}  // namespace

int Mesh::Add(Vec2 position, SDL_Color color, Vec2 uv) {
    vertices.push_back({{position.x, position.y}, color, {uv.x, uv.y}});
    return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {a, b, c});
}

void Mesh::AddQuad(int a, int b, int c, int d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

int ArcSteps(float radians, float radius) {
    // Keep the chord within a fifth of a pixel of the true arc.
    const float tolerance = 0.2f;
    const float step = radius > tolerance ? 2 * std::acos(1 - tolerance / radius) : kPi;
    return std::clamp(static_cast<int>(std::ceil(std::abs(radians) / step)), 1, 128);
}

void AppendConvexPolygon(Mesh& mesh, std::span<const Vec2> outline, SDL_Color color) {
    const std::vector<Vec2> points = WithoutRepeats(outline, true);
    const std::size_t n = points.size();
    if (n < 3) {
        return;
    }
    float twiceArea = 0;
    for (std::size_t i = 0; i < n; ++i) {
        twiceArea += Cross(points[i], points[(i + 1) % n]);
    }
    if (std::abs(twiceArea) < 1e-6f) {
        return;
    }
    const float side = twiceArea > 0 ? 1.0f : -1.0f;
    std::vector<Vec2> normals(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 d = Normalized(points[(i + 1) % n] - points[i]);
        normals[i] = Vec2{d.y, -d.x} * side;
    }
    const int first = static_cast<int>(mesh.vertices.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 before = normals[(i + n - 1) % n];
        const Vec2 after = normals[i];
        const Vec2 mitre = Normalized(before + after);
        // Push the corner along its bisector far enough for both edges to move half a pixel.
        const float distance = kHalfFeather / std::max(Dot(mitre, after), 0.25f);
        mesh.Add(points[i] - mitre * distance, color);
        mesh.Add(points[i] + mitre * distance, Transparent(color));
    }
    const auto inner = [&](std::size_t i) { return first + static_cast<int>(2 * (i % n)); };
    for (std::size_t i = 1; i + 1 < n; ++i) {
        mesh.AddTriangle(inner(0), inner(i), inner(i + 1));
    }
    for (std::size_t i = 0; i < n; ++i) {
        mesh.AddQuad(inner(i), inner(i) + 1, inner(i + 1) + 1, inner(i + 1));
    }
}

void AppendPolyline(Mesh& mesh, std::span<const Vec2> input, float halfWidth, SDL_Color color) {
    const std::vector<Vec2> points = WithoutRepeats(input, false);
    if (points.empty() || halfWidth <= 0) {
        return;
    }
    const float core = std::max(halfWidth - kHalfFeather, 0.0f);
    const float outer = halfWidth + kHalfFeather;
    const SDL_Color clear = Transparent(color);
    if (points.size() == 1) {
        AppendArc(mesh, points[0], {1, 0}, {1, 0}, 2 * kPi, core, outer, color);
        return;
    }
    std::vector<Vec2> normals;
    normals.reserve(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[i + 1];
        const Vec2 d = Normalized(b - a);
        const Vec2 n{-d.y, d.x};
        normals.push_back(n);
        // Split along the centre line: the ends then meet the round joins and
        // ends edge to edge, where a T-junction would leave unlit pixels.
        const int a0 = mesh.Add(a + n * core, color);
        const int b0 = mesh.Add(b + n * core, color);
        const int b1 = mesh.Add(b - n * core, color);
        const int a1 = mesh.Add(a - n * core, color);
        const int aMid = mesh.Add(a, color);
        const int bMid = mesh.Add(b, color);
        const int aOut0 = mesh.Add(a + n * outer, clear);
        const int bOut0 = mesh.Add(b + n * outer, clear);
        const int bOut1 = mesh.Add(b - n * outer, clear);
        const int aOut1 = mesh.Add(a - n * outer, clear);
        mesh.AddQuad(a0, b0, bMid, aMid);
        mesh.AddQuad(aMid, bMid, b1, a1);
        mesh.AddQuad(aOut0, bOut0, b0, a0);
        mesh.AddQuad(a1, b1, bOut1, aOut1);
    }
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec2 n0 = normals[i - 1];
        const Vec2 n1 = normals[i];
        // Normals are the directions turned a quarter, so their cross and dot are the turn's.
        const float turn = Cross(n0, n1);
        const float along = Dot(n0, n1);
        if (std::abs(turn) < 1e-6f) {
            if (along > 0) {
                continue;  // straight on: the two segments already meet edge to edge
            }
            AppendArc(mesh, points[i], n0, n1, -kPi, core, outer, color);  // a U-turn rounds ahead
            continue;
        }
        // The gap opens on the side away from the turn.
        const float side = turn > 0 ? -1.0f : 1.0f;
        const Vec2 from = n0 * side;
        const Vec2 to = n1 * side;
        AppendArc(mesh, points[i], from, to, std::atan2(Cross(from, to), Dot(from, to)), core,
                  outer, color);
    }
    AppendArc(mesh, points.front(), normals.front(), -normals.front(), kPi, core, outer, color);
    AppendArc(mesh, points.back(), normals.back(), -normals.back(), -kPi, core, outer, color);
}

void AppendPie(Mesh& mesh, Vec2 centre, std::span<const Vec2> rim, SDL_Color color) {
    if (rim.size() < 2) {
        return;
    }
    const int hub = mesh.Add(centre, color);
    int previousInner = -1;
    int previousOuter = -1;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const Vec2 out = Normalized(rim[i] - centre);
        const int inner = mesh.Add(rim[i] - out * kHalfFeather, color);
        const int edge = mesh.Add(rim[i] + out * kHalfFeather, Transparent(color));
        if (i > 0) {
            mesh.AddTriangle(hub, previousInner, inner);
            mesh.AddQuad(previousInner, previousOuter, edge, inner);
        }
        previousInner = inner;
        previousOuter = edge;
    }
}

void AppendTexturedFan(Mesh& mesh, Vec2 centre, Vec2 centreUv, std::span<const Vec2> rim,
                       std::span<const Vec2> rimUv, SDL_Color color) {
    if (rim.size() < 2 || rim.size() != rimUv.size()) {
        return;
    }
    const int hub = mesh.Add(centre, color, centreUv);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const int point = mesh.Add(rim[i], color, rimUv[i]);
        if (i > 0) {
            mesh.AddTriangle(hub, point - 1, point);
        }
    }
}

}  // namespace engine
