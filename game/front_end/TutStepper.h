#pragma once

namespace game {

// What a tap on the tutorial does.
enum class ETutNext { Ignored, MoveToStep, End };

// Where a playing tutorial stands in its steps. Taps while the spotlight moves
// or first grows are dropped, not queued.
struct TutStepper {
    int stepIndex = 0;
    bool isInTransition = false;
    bool isScalingIn = false;

    ETutNext NextStep(int stepCount) {
        if (isInTransition || isScalingIn)
            return ETutNext::Ignored;
        ++stepIndex;
        return stepIndex < stepCount ? ETutNext::MoveToStep : ETutNext::End;
    }
};

}  // namespace game
