/*
 * Maps the points through the view into a scratch vector that keeps its capacity between frames,
 * then draws them as one polyline, its width scaled alike.
 */
#include "engine/scene_view/LineRenderer.h"

#include "engine/render/Renderer.h"
#include "engine/runtime/Transform.h"

namespace engine {

void LineRenderer::Draw(Renderer& renderer, const ViewMapping& view) {
    if (positions_.empty() || color_.a <= 0)
        return;
    canvasPoints_.clear();
    const Transform& t = GetTransform();
    for (const Vec2& p : positions_) {
        canvasPoints_.push_back(view.ToCanvas(useWorldSpace_ ? p : t.TransformPoint(p)));
    }
    renderer.DrawPolyline(canvasPoints_, width_ * view.scale, color_);
}

}  // namespace engine
