/*
 * Pins the easing curves to known numbers in two ways. A value-parameterised suite evaluates
 * chosen curves at chosen times and compares each result with a reference, and a plain test sweeps
 * the enumeration and checks both ends of each curve it reaches.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
    // One row is one generated test, so a wrong value fails alone. The rows can be worked by hand:
    // OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and InBounce at 0.5 is 1 - 0.765625, the mirror of
    // OutBounce.
    Ease ease;
    float t;
    float expected;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, ValueAtTime) {
    EXPECT_NEAR(Evaluate(GetParam().ease, GetParam().t), GetParam().expected, 1e-4);
}

// Reference values of the standard curves at chosen times.
INSTANTIATE_TEST_SUITE_P(Families, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3f},
                                           EaseCase{Ease::InQuart, 0.5f, 0.0625f},
                                           EaseCase{Ease::OutQuint, 0.5f, 0.96875f},
                                           EaseCase{Ease::InOutSine, 0.25f, 0.1464466f},
                                           EaseCase{Ease::InOutSine, 0.5f, 0.5f},
                                           EaseCase{Ease::InOutCirc, 0.25f, 0.0669873f},
                                           EaseCase{Ease::InOutCirc, 0.75f, 0.9330127f},
                                           EaseCase{Ease::InOutBack, 0.25f, -0.0996818f},
                                           EaseCase{Ease::InOutBack, 0.75f, 1.0996818f},
                                           EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
                                           EaseCase{Ease::OutBounce, 0.9f, 0.988125f},
                                           EaseCase{Ease::InBounce, 0.5f, 0.234375f},
                                           EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                                           EaseCase{Ease::InExpo, 0.5f, 0.03125f},
                                           EaseCase{Ease::OutElastic, 0.5f, 1.015625f},
                                           EaseCase{Ease::OutQuad, 0.5f, 0.75f}));

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators being consecutive from 0 up to InOutBounce; a curve declared after
    // that one needs this bound moved to be covered.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5) << e;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5) << e;
    }
}

}  // namespace
}  // namespace engine
