#pragma once

#include <vector>

#include "engine/platform/Math.h"

namespace game {

// Turns the swipe's polyline into a uniform Catmull-Rom curve through every point.
struct Smoother {
    // s points per segment plus the last point: (n - 1) * s + 1 points. Fewer
    // than two points come back unchanged.
    static std::vector<engine::Vec2> GetSmoothPoints(const std::vector<engine::Vec2>& points,
                                                     int subdivisionsPerSegment);
};

}  // namespace game
