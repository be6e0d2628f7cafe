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

void WithoutRepeats(std::span<const Vec2> points, bool closed, std::vector<Vec2>& out) {
    out.clear();
    for (Vec2 p : points) {
        if (out.empty() || Vec2::Distance(out.back(), p) >= kSamePoint) {
            out.push_back(p);
        }
    }
    if (closed && out.size() > 1 && Vec2::Distance(out.front(), out.back()) < kSamePoint) {
        out.pop_back();
    }
}

// The solid and clear points of a convex outline's feather, alternating;
// the index of the first, or -1 when the outline has no area.
int AddRingVertices(Mesh& mesh, std::span<const Vec2> outline, SDL_Color color) {
    std::vector<Vec2>& points = mesh.work1;
    std::vector<Vec2>& normals = mesh.work2;
    WithoutRepeats(outline, true, points);
    const std::size_t n = points.size();
    if (n < 3) {
        return -1;
    }
    float twiceArea = 0;
    for (std::size_t i = 0; i < n; ++i) {
        twiceArea += Cross(points[i], points[(i + 1) % n]);
    }
    if (std::abs(twiceArea) < 1e-6f) {
        return -1;
    }
    const float side = twiceArea > 0 ? 1.0f : -1.0f;
    normals.resize(n);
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
    return first;
}

int RingSize(const Mesh& mesh, int first) {
    return (static_cast<int>(mesh.vertices.size()) - first) / 2;
}

void AddRingQuads(Mesh& mesh, int first, int n) {
    const auto inner = [&](int i) { return first + 2 * (i % n); };
    for (int i = 0; i < n; ++i) {
        mesh.AddQuad(inner(i), inner(i) + 1, inner(i + 1) + 1, inner(i + 1));
    }
}

float Along(Vec2 p, int axis) {
    return axis == 0 ? p.x : p.y;
}

// The part of `polygon` on one side of an axis-aligned line: where the
// coordinate `axis` (0 x, 1 y) times `sign` is at most `limit` times `sign`.
void ClipToHalfPlane(std::span<const Vec2> polygon, int axis, float limit, float sign,
                     std::vector<Vec2>& out) {
    out.clear();
    const auto inside = [&](Vec2 p) { return sign * (Along(p, axis) - limit) <= 0; };
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 previous = polygon[(i + n - 1) % n];
        const Vec2 current = polygon[i];
        if (inside(current) != inside(previous)) {
            const float t =
                (limit - Along(previous, axis)) / (Along(current, axis) - Along(previous, axis));
            Vec2 crossing = previous + (current - previous) * t;
            (axis == 0 ? crossing.x : crossing.y) = limit;
            out.push_back(crossing);
        }
        if (inside(current)) {
            out.push_back(current);
        }
    }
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
    const int first = AddRingVertices(mesh, outline, color);
    if (first < 0) {
        return;
    }
    AppendRingFan(mesh, first);
    AddRingQuads(mesh, first, RingSize(mesh, first));
}

int AppendFeatherRing(Mesh& mesh, std::span<const Vec2> outline, SDL_Color color) {
    const int first = AddRingVertices(mesh, outline, color);
    if (first >= 0) {
        AddRingQuads(mesh, first, RingSize(mesh, first));
    }
    return first;
}

void AppendRingFan(Mesh& mesh, int first) {
    const int n = RingSize(mesh, first);
    for (int i = 1; i + 1 < n; ++i) {
        mesh.AddTriangle(first, first + 2 * i, first + 2 * (i + 1));
    }
}

bool AppendCross(Mesh& mesh, std::span<const Vec2> polygon, SDL_Color color,
                 std::vector<SDL_Rect>& rects) {
    if (polygon.size() < 3) {
        return false;
    }
    float minX = polygon[0].x;
    float maxX = minX;
    float minY = polygon[0].y;
    float maxY = minY;
    for (Vec2 p : polygon) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Where each straight side begins and ends: the points on each extreme line.
    float leftTop = maxY, leftBottom = minY, rightTop = maxY, rightBottom = minY;
    float topLeft = maxX, topRight = minX, bottomLeft = maxX, bottomRight = minX;
    for (Vec2 p : polygon) {
        if (p.x == minX) {
            leftTop = std::min(leftTop, p.y);
            leftBottom = std::max(leftBottom, p.y);
        }
        if (p.x == maxX) {
            rightTop = std::min(rightTop, p.y);
            rightBottom = std::max(rightBottom, p.y);
        }
        if (p.y == minY) {
            topLeft = std::min(topLeft, p.x);
            topRight = std::max(topRight, p.x);
        }
        if (p.y == maxY) {
            bottomLeft = std::min(bottomLeft, p.x);
            bottomRight = std::max(bottomRight, p.x);
        }
    }
    // The cross: a band from side to side and one from top to bottom.
    const float bandTop = std::max(leftTop, rightTop);
    const float bandBottom = std::min(leftBottom, rightBottom);
    const float bandLeft = std::max(topLeft, bottomLeft);
    const float bandRight = std::min(topRight, bottomRight);
    if (!(bandTop < bandBottom && bandLeft < bandRight)) {
        return false;
    }
    const auto rect = [&](float left, float top, float right, float bottom) {
        if (left < right && top < bottom) {
            rects.push_back({static_cast<int>(left), static_cast<int>(top),
                             static_cast<int>(right - left), static_cast<int>(bottom - top)});
        }
    };
    rect(minX, bandTop, maxX, bandBottom);
    rect(bandLeft, minY, bandRight, bandTop);
    rect(bandLeft, bandBottom, bandRight, maxY);
    // Each corner beyond the cross is fanned from the cross's own corner: the
    // rim between two straight sides never turns back on it, even where
    // rounding to pixels dented it.
    const struct {
        float x, y, signX, signY;
    } corners[] = {{bandLeft, bandTop, 1, 1},
                   {bandRight, bandTop, -1, 1},
                   {bandRight, bandBottom, -1, -1},
                   {bandLeft, bandBottom, 1, -1}};
    std::vector<Vec2>& half = mesh.work1;
    std::vector<Vec2>& corner = mesh.work2;
    for (const auto& c : corners) {
        ClipToHalfPlane(polygon, 0, c.x, c.signX, half);
        ClipToHalfPlane(half, 1, c.y, c.signY, corner);
        const Vec2 hub{c.x, c.y};
        const auto at = std::find(corner.begin(), corner.end(), hub);
        if (at == corner.end()) {
            continue;  // the corner is cut square: nothing beyond the cross
        }
        std::rotate(corner.begin(), at, corner.end());
        const int base = static_cast<int>(mesh.vertices.size());
        for (Vec2 p : corner) {
            mesh.Add(p, color);
        }
        for (std::size_t i = 1; i + 1 < corner.size(); ++i) {
            if (Cross(corner[i] - hub, corner[i + 1] - hub) != 0) {
                mesh.AddTriangle(base, base + static_cast<int>(i), base + static_cast<int>(i) + 1);
            }
        }
    }
    return true;
}

void AppendPolyline(Mesh& mesh, std::span<const Vec2> input, float halfWidth, SDL_Color color) {
    std::vector<Vec2>& points = mesh.work1;
    WithoutRepeats(input, false, points);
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
    std::vector<Vec2>& normals = mesh.work2;
    normals.clear();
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
