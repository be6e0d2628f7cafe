/*
 * Checks that a tap is dropped while either movement flag is set and otherwise advances the step
 * index.
 */
#include <gtest/gtest.h>

#include "game/front_end/TutStepper.h"

namespace game {
namespace {

TEST(TutStepperTest, TapsDuringMovesAreDroppedAndTheLastStepEnds) {
    TutStepper stepper;
    stepper.isScalingIn = true;
    EXPECT_EQ(stepper.NextStep(3), ETutNext::Ignored);
    stepper.isScalingIn = false;
    stepper.isInTransition = true;
    EXPECT_EQ(stepper.NextStep(3), ETutNext::Ignored);
    EXPECT_EQ(stepper.stepIndex, 0);

    stepper.isInTransition = false;
    // With three steps the index goes 1, 2, 3, and reaching 3 gives End.
    EXPECT_EQ(stepper.NextStep(3), ETutNext::MoveToStep);
    EXPECT_EQ(stepper.NextStep(3), ETutNext::MoveToStep);
    EXPECT_EQ(stepper.NextStep(3), ETutNext::End);
    EXPECT_EQ(stepper.stepIndex, 3);
}

}  // namespace
}  // namespace game
