/*
 * Converts between a transform's own space, the world and the canvas, with a ViewMapping as the
 * step between world and canvas in both directions.
 */
#include "engine/ui/UiGeometry.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Quad QuadOf(const Transform& transform, const ViewMapping& view) {
    return {view.ToCanvas(transform.Position()), transform.Size(), transform.Pivot(),
            transform.Rotation() - view.rotation, transform.LossyScale() * view.scale};
}

Rect CanvasBounds(const Transform& transform, const ViewMapping& view) {
    Vec2 corners[4];
    transform.WorldCorners(corners);
    Vec2 low = view.ToCanvas(corners[0]);
    Vec2 high = low;
    // All four corners count, since a turned rectangle's extremes can be at any of them: a square
    // of 100 turned 45 degrees gives bounds about 141 wide at scale 1.
    for (const Vec2& corner : corners) {
        const Vec2 c = view.ToCanvas(corner);
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectContains(const Transform& transform, const ViewMapping& view, Vec2 canvasPoint) {
    // Testing in the transform's own space leaves out the empty corners that CanvasBounds would
    // include.
    const Vec2 local = transform.InverseTransformPoint(view.FromCanvas(canvasPoint));
    return transform.LocalRect().Contains(local);
}

std::optional<ViewMapping> ViewOf(const GameObject& object) {
    const auto* canvas = object.GetComponentInParent<Canvas>();
    return canvas != nullptr ? canvas->Mapping() : ViewMapping{};
}

Vec2 CanvasPointOf(const GameObject& object) {
    const Vec2 position = object.GetTransform().Position();
    const std::optional<ViewMapping> view = ViewOf(object);
    return view ? view->ToCanvas(position) : position;
}

}  // namespace engine
