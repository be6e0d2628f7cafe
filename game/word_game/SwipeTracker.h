#pragma once

#include <vector>

#include "engine/platform/Math.h"

namespace game {

// The letters picked by one swipe over the wheel, and the line that follows it.
// Positions are world points; the pick radius is in the same units.
class SwipeTracker {
public:
    enum class EChange { None, Picked, Dropped };

    explicit SwipeTracker(float radius) : radius_(radius) {}

    // One frame of the drag. The slot nearest the finger (the lower slot of two
    // equally near) counts only when strictly closer than the radius: a new slot
    // is picked, the second-to-last one takes back the last pick, and any other
    // picked slot is ignored, so a letter is used once.
    EChange Drag(const std::vector<engine::Vec2>& slots, engine::Vec2 finger);
    // The picked slots, then the finger when one slot is picked, or when more
    // are and the finger has left the last one by the radius.
    std::vector<engine::Vec2> LinePoints(const std::vector<engine::Vec2>& slots,
                                         engine::Vec2 finger) const;
    void Clear() { currentIndexes_.clear(); }

    const std::vector<int>& CurrentIndexes() const { return currentIndexes_; }
    float Radius() const { return radius_; }

private:
    float radius_;
    // Picked slots in picking order.
    std::vector<int> currentIndexes_;
};

}  // namespace game
