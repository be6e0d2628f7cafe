/*
 * Drives tweens through a test runtime whose clock moves only by explicit steps, then reads the
 * results off the object's transform, the tween handles and completion counters. The first tick of
 * a tween reads its start values and leaves progress at 0, so the tests spend one step on that,
 * often a Step(0), before counting time. Linear easing is set wherever a mid-way value is checked,
 * so that expected positions are plain fractions of the distance.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Members initialise in declaration order: the runtime must exist before the manager is
    // installed on it and the object is created in it.
    TweenTest() : tweens(TweenManager::Install(test.runtime())), object(test.runtime().CreateObject("o")) {}

    testing::TestRuntime test;
    TweenManager& tweens;
    GameObject& object;
};

TEST_F(TweenTest, StartsOnItsFirstTickAndCompletesOnTime) {
    int completions = 0;
    tweens.MoveLocal(object, {100, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    test.Step(0.25);  // first tick: start values read, progress 0
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0);
    test.Step(0.25);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 25);
    test.StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 75);
    EXPECT_EQ(completions, 0);
    test.Step(0.25);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 100);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, DelayAndTimeScale) {
    // The time scale is changed after both tweens are made, so it must reach tweens already
    // running. At half speed, 13 steps of 0.25 give 1.625 s, enough for 0.5 s of delay plus 1 s of
    // tween; the unscaled one needs its start tick and four steps.
    Tween scaled = tweens.Float(nullptr, [] { return 0.0f; }, [](float) {}, 1, 1.0f).SetDelay(0.5f);
    Tween unscaled = tweens.Float(nullptr, [] { return 0.0f; }, [](float) {}, 1, 1.0f).SetUnscaled();
    test.runtime().SetTimeScale(0.5);
    test.StepFrames(5, 0.25);  // 1.25 s real, 0.625 s scaled: past the delay
    EXPECT_TRUE(scaled.IsActive());
    EXPECT_FALSE(unscaled.IsActive());
    test.StepFrames(8, 0.25);  // 1 s more scaled
    EXPECT_TRUE(scaled.IsComplete());
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
    int completions = 0;
    Tween a = tweens.Scale(object, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    test.StepFrames(2, 0.1);
    a.Kill();
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(a.IsActive());
    tweens.Scale(object, 3.0f, 1.0f).OnComplete([&] { ++completions; });
    // Finds tweens by target and returns how many it ended: 1, since the killed first tween no
    // longer counts. Completing jumps to the end value 3 even though this tween has not been
    // ticked yet.
    EXPECT_EQ(tweens.Kill(object, true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 3);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
    int completions = 0;
    Tween t = tweens.MoveLocal(object, {10, 10}, 1.0f).OnComplete([&] { ++completions; });
    test.Step(0.1);
    object.Destroy();
    // Runs 2 s, well past the 1 s duration, so a completion that was merely late would still be
    // counted.
    test.StepFrames(20, 0.1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, YoyoLoopsReturnAndInfiniteLoopsKeepGoing) {
    Tween yoyo = tweens.MoveLocalY(object, 10, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    test.Step(0);
    // 1.25 s is a quarter into the second, returning pass: 10 - 2.5 = 7.5. Three more steps reach
    // 2 s, the end of both loops, back at the start value.
    test.StepFrames(5, 0.25);
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, 7.5, 1e-4);
    test.StepFrames(3, 0.25);
    EXPECT_TRUE(yoyo.IsComplete());
    EXPECT_NEAR(object.GetTransform().LocalPosition().y, 0, 1e-4);

    Tween forever = tweens.Rotate(object, 360, 1.0f, RotateMode::Beyond360).SetLoops(-1);
    test.StepFrames(50, 0.1);
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, RotationShortestWayOrBeyond360) {
    object.GetTransform().SetLocalRotation(350);
    tweens.Rotate(object, 10, 1.0f).SetEase(Ease::Linear);
    test.Step(0);
    test.StepFrames(2, 0.25);
    // From 350 to 10 the short way is +20, so half way is 360. The angle is not wrapped to 0.
    EXPECT_NEAR(object.GetTransform().LocalRotation(), 360, 1e-3);

    GameObject& wheel = test.runtime().CreateObject("wheel");
    tweens.Rotate(wheel, 1800 + 45, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    test.Step(0);
    test.StepFrames(4, 0.25);
    EXPECT_NEAR(wheel.GetTransform().LocalRotation(), 1845, 1e-2);
}

TEST_F(TweenTest, PathVisitsItsPointsAtConstantSpeed) {
    tweens.Path(object, {{100, 0}, {100, 100}}, 2.0f).SetEase(Ease::Linear);
    test.Step(0);
    // The path starts at the object's own position, (0, 0), so it is 200 long and runs at 100
    // units a second: the corner after 1 s, half way up the second leg after 1.5 s.
    test.StepFrames(4, 0.25);
    EXPECT_NEAR(object.GetTransform().Position().x, 100, 1e-3);
    EXPECT_NEAR(object.GetTransform().Position().y, 0, 1e-3);
    test.StepFrames(2, 0.25);
    EXPECT_NEAR(object.GetTransform().Position().y, 50, 1e-3);
}

TEST_F(TweenTest, ShakesStayWithinStrengthAndReturnHome) {
    object.GetTransform().SetLocalPosition({5, 5});
    tweens.ShakePosition(object, 0.5f, {.strength = 20, .vibrato = 10, .randomness = 90, .fadeOut = true});
    tweens.ShakeRotation(object, 0.5f, {.strength = 90, .vibrato = 10, .randomness = 90, .fadeOut = true});
    float maxOffset = 0;
    float maxAngle = 0;
    // 40 frames last about 0.67 s, longer than the 0.5 s shakes, so the values read after the loop
    // are the resting ones. The lower bounds on the maxima prove that something moved; the upper
    // ones allow a little float error.
    for (int i = 0; i < 40; ++i) {
        test.Step(1.0 / 60);
        maxOffset = std::max(maxOffset, Vec2::Distance(object.GetTransform().LocalPosition(), {5, 5}));
        maxAngle = std::max(maxAngle, std::abs(object.GetTransform().LocalRotation()));
    }
    EXPECT_GT(maxOffset, 1);
    EXPECT_LE(maxOffset, 20.001f);
    EXPECT_GT(maxAngle, 10);
    EXPECT_LE(maxAngle, 90.001f);
    EXPECT_NEAR(object.GetTransform().LocalPosition().x, 5, 1e-3);
    EXPECT_NEAR(object.GetTransform().LocalRotation(), 0, 1e-3);
}

}  // namespace
}  // namespace engine
