#pragma once

#include <string>

namespace game {

// How far a progression counter is towards a goal's target, as the quest and
// glory-hall rows show it.
struct GoalProgress {
    int progress = 0;
    int target = 0;

    bool IsReached() const { return progress >= target; }
    // progress / target within 0..1; 0 when the target is 0.
    float Fraction() const;
    // "{progress}/{target}".
    std::string Text() const;
};

}  // namespace game
