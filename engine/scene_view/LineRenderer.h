#pragma once

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/scene_view/Drawable.h"

namespace engine {

// A line through points in the world (or in its object's local units when
// not `useWorldSpace`), `width` world units thick, with round joins and ends.
// No points, no line.
class LineRenderer : public Component, public Drawable {
public:
    const std::vector<Vec2>& Positions() const { return positions_; }
    void SetPositions(std::vector<Vec2> positions) { positions_ = std::move(positions); }
    std::size_t PositionCount() const { return positions_.size(); }
    void ClearPositions() { positions_.clear(); }
    float Width() const { return width_; }
    void SetWidth(float width) { width_ = width; }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    int SortingOrder() const override { return sortingOrder_; }
    void Draw(Renderer& renderer, const ViewMapping& view) override;

private:
    std::vector<Vec2> positions_;
    std::vector<Vec2> canvasPoints_;  // scratch, reused every frame
    float width_ = 0.1f;
    Color color_ = Color::White();
    bool useWorldSpace_ = true;
    int sortingOrder_ = 0;
};

}  // namespace engine
