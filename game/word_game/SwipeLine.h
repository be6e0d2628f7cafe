#pragma once

#include <vector>

#include "engine/platform/Math.h"
#include "engine/ui/Graphic.h"

namespace game {

// The line that follows a swipe over the wheel: a thick polyline through world
// points, drawn where it stands in its canvas' order (above the wheel's
// background, below its letters).
class SwipeLine : public engine::Graphic {
public:
    float width = 28;

    void SetPositions(std::vector<engine::Vec2> positions) { positions_ = std::move(positions); }
    const std::vector<engine::Vec2>& Positions() const { return positions_; }
    int PositionCount() const { return static_cast<int>(positions_.size()); }

    void Draw(const engine::UiDrawContext& context) override;
    // Never in the pointer's way.
    bool HitTest(engine::Vec2, const engine::ViewMapping&) const override { return false; }

private:
    std::vector<engine::Vec2> positions_;
};

}  // namespace game
