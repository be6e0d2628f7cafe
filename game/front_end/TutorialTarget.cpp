/*
 * Finds the object at a path and grows one rectangle over the canvas bounds of the active graphics
 * under it.
 */
#include "game/front_end/TutorialTarget.h"

#include <algorithm>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGeometry.h"

namespace game {
namespace {

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    // The far edges are compared, not the widths: x 0 width 10 with x 30 width 5 gives right 35
    // and width 35, gap included.
    const float right = std::max(a.x + a.width, b.x + b.width);
    const float top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

std::optional<engine::Rect> ShownBoundsAt(const engine::Scene& scene, std::string_view path) {
    const engine::GameObject* object = scene.Find(path);
    if (object == nullptr || !object->ActiveInHierarchy())
        return std::nullopt;
    // Starts as nothing rather than as a zero rectangle, which would stretch the union to the
    // origin.
    std::optional<engine::Rect> bounds;
    for (const engine::Graphic* graphic : object->GetComponentsInChildren<engine::Graphic>()) {
        if (!graphic->IsActiveAndEnabled())
            continue;
        // Without a view mapping a graphic has no place on the canvas.
        const std::optional<engine::ViewMapping> view = engine::ViewOf(graphic->GetGameObject());
        if (!view)
            continue;
        const engine::Rect shown = engine::CanvasBounds(graphic->GetTransform(), *view);
        bounds = bounds ? Union(*bounds, shown) : shown;
    }
    return bounds;
}

}  // namespace game
