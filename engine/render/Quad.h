#pragma once

#include "engine/platform/Math.h"

namespace engine {

// A rectangle placed on the canvas: what the UI layer hands the renderer for
// every image, panel and text block. Canvas coordinates are y-up with the
// origin at the canvas centre.
struct Quad {
    Vec2 position;           // canvas point where the pivot lands
    Vec2 size;               // before scaling, reference units
    Vec2 pivot{0.5f, 0.5f};  // within the rectangle: (0,0) lower-left, (1,1) upper-right
    float rotation = 0;      // degrees counter-clockwise about the pivot
    Vec2 scale{1, 1};        // negative mirrors about the pivot

    constexpr bool operator==(const Quad&) const = default;

    static constexpr Quad FromRect(const Rect& r) {
        return {r.Center(), {r.width, r.height}, {0.5f, 0.5f}, 0, {1, 1}};
    }

    // Canvas point of a point in the rectangle's unit square ((0,0) lower-left).
    Vec2 PointAt(Vec2 unit) const {
        return position + Rotate(Vec2::Scale(Vec2::Scale(unit - pivot, size), scale), rotation);
    }
    // Canvas point of a point given in the rectangle's own units from its lower-left corner.
    Vec2 LocalToCanvas(Vec2 local) const {
        return position + Rotate(Vec2::Scale(local - Vec2::Scale(pivot, size), scale), rotation);
    }
};

}  // namespace engine
