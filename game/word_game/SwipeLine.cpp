/*
 * Converts the stored world points to canvas points at each draw and strokes them as one polyline.
 */
#include "game/word_game/SwipeLine.h"

#include "engine/render/Renderer.h"

namespace game {

void SwipeLine::Draw(const engine::UiDrawContext& context) {
    // A single point makes no segment.
    if (positions_.size() < 2)
        return;
    std::vector<engine::Vec2> canvasPoints;
    canvasPoints.reserve(positions_.size());
    for (const engine::Vec2 point : positions_)
        canvasPoints.push_back(context.view.ToCanvas(point));
    context.renderer.DrawPolyline(canvasPoints, width, DrawColor(context.alpha));
}

}  // namespace game
