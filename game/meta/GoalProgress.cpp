/*
 * Turns a counter and its target into a slider fraction and a caption.
 */
#include "game/meta/GoalProgress.h"

#include <algorithm>

namespace game {

float GoalProgress::Fraction() const {
    if (target == 0)
        return 0;
    // 30 of 50 gives 0.6; 60 of 50 is clamped to 1.
    return std::clamp(static_cast<float>(progress) / static_cast<float>(target), 0.0f, 1.0f);
}

std::string GoalProgress::Text() const {
    return std::to_string(progress) + "/" + std::to_string(target);
}

}  // namespace game
