/*
 * Spreads the wheel's letters evenly on a circle and shrinks them once there are more than nine.
 */
#include "game/word_game/WheelGeometry.h"

#include <algorithm>
#include <cmath>

namespace game {

std::vector<engine::Vec2> WheelGeometry::SlotPositions(int slots, float radius) {
    std::vector<engine::Vec2> positions;
    positions.reserve(static_cast<std::size_t>(std::max(slots, 0)));
    for (int k = 0; k < slots; ++k) {
        const float angle =
            engine::DegToRad(90.0f + static_cast<float>(k) * 360.0f / static_cast<float>(slots));
        positions.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return positions;
}

float WheelGeometry::LetterScale(int letters) {
    if (letters <= 0)
        return 1;
    // Twelve letters give 9 / 12 = 0.75; from eighteen on, the lower bound of 0.5 holds.
    return std::clamp(9.0f / static_cast<float>(letters), 0.5f, 1.0f);
}

}  // namespace game
