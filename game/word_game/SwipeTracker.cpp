/*
 * Keeps the ordered list of slots picked by a swipe and derives the line's points from it. Drag
 * changes the list by at most one slot per call, and LinePoints only reads it.
 */
#include "game/word_game/SwipeTracker.h"

#include <algorithm>

namespace game {

SwipeTracker::EChange SwipeTracker::Drag(const std::vector<engine::Vec2>& slots,
                                         engine::Vec2 finger) {
    if (slots.empty())
        return EChange::None;
    int nearest = 0;
    float nearestDistance = engine::Vec2::Distance(slots[0], finger);
    for (int j = 1; j < static_cast<int>(slots.size()); ++j) {
        const float distance = engine::Vec2::Distance(slots[static_cast<std::size_t>(j)], finger);
        if (distance < nearestDistance) {
            nearest = j;
            nearestDistance = distance;
        }
    }
    if (!(nearestDistance < radius_))
        return EChange::None;
    const std::size_t picked = currentIndexes_.size();
    // Must come before the search below, which would treat the earlier slot as already used. With
    // picks 3, 1, 4, a finger back on 1 drops 4 and leaves 3, 1.
    if (picked >= 2 && currentIndexes_[picked - 2] == nearest) {
        currentIndexes_.pop_back();
        return EChange::Dropped;
    }
    if (std::find(currentIndexes_.begin(), currentIndexes_.end(), nearest) ==
        currentIndexes_.end()) {
        currentIndexes_.push_back(nearest);
        return EChange::Picked;
    }
    return EChange::None;
}

std::vector<engine::Vec2> SwipeTracker::LinePoints(const std::vector<engine::Vec2>& slots,
                                                   engine::Vec2 finger) const {
    std::vector<engine::Vec2> points;
    points.reserve(currentIndexes_.size() + 1);
    for (const int index : currentIndexes_)
        points.push_back(slots.at(static_cast<std::size_t>(index)));
    // A lone pick gets the finger as its second point at any distance, so there is a segment to
    // draw.
    if (currentIndexes_.size() == 1 ||
        (currentIndexes_.size() >= 2 && engine::Vec2::Distance(finger, points.back()) >= radius_)) {
        points.push_back(finger);
    }
    return points;
}

}  // namespace game
