/*
 * Computes a smooth curve through a list of points, taking four neighbouring points at a time and
 * sampling the stretch between the middle two.
 */
#include "game/word_game/Smoother.h"

namespace game {

std::vector<engine::Vec2> Smoother::GetSmoothPoints(const std::vector<engine::Vec2>& points,
                                                    int subdivisionsPerSegment) {
    if (points.size() < 2)
        return points;
    // The ends repeated, so the curve starts and ends on the first and last point.
    std::vector<engine::Vec2> padded;
    padded.reserve(points.size() + 2);
    padded.push_back(points.front());
    padded.insert(padded.end(), points.begin(), points.end());
    padded.push_back(points.back());

    const int s = subdivisionsPerSegment;
    std::vector<engine::Vec2> smooth;
    smooth.reserve((points.size() - 1) * static_cast<std::size_t>(s) + 1);
    // Each window of four gives one segment: 3 points become 5 after padding and make 2 segments,
    // so with s = 4 the result has 2 * 4 + 1 = 9 points.
    for (std::size_t i = 0; i + 3 < padded.size(); ++i) {
        const engine::Vec2 p0 = padded[i];
        const engine::Vec2 p1 = padded[i + 1];
        const engine::Vec2 p2 = padded[i + 2];
        const engine::Vec2 p3 = padded[i + 3];
        for (int step = 0; step < s; ++step) {
            // t runs from 0 to just below 1. At 0 the formula gives exactly p1, and p2 is left to
            // the next segment, so no joint appears twice.
            const float t = static_cast<float>(step) / static_cast<float>(s);
            const float t2 = t * t;
            const float t3 = t2 * t;
            smooth.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t +
                                     (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                     (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3));
        }
    }
    // No segment reaches t = 1, so the last point is added here.
    smooth.push_back(points.back());
    return smooth;
}

}  // namespace game
