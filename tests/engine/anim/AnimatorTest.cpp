/*
 * Steps an animator by hand through three small states and checks which state it is in and which
 * events it has sent. The fixture builds the state graph once for its tests: triggers lead from
 * any state to Happy or Reset, and Reset falls back to Idle when its clip ends. The last test is
 * separate and simulates a particle burst directly, without stepping frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() : animator(test.runtime().CreateObject("squirrel").AddComponent<Animator>()) {
        animator.AddState("Idle", {.length = 1, .loop = true, .events = {{0.5f, "Blink", ""}}, .sample = {}});
        animator.AddState("Happy", {.length = 0.6f, .loop = false, .events = {{0.2f, "PlaySfx", "Squirrel_Afarin"}},
                                    .sample = {}});
        animator.AddState("Reset", {.length = 0.3f, .loop = false, .events = {}, .sample = {}});
        animator.AddTriggerTransition(Animator::kAnyState, "Happy", "Happy");
        animator.AddTriggerTransition(Animator::kAnyState, "Reset", "Reset");
        animator.AddExitTransition("Reset", "Idle");
        // An event without an argument still gets the colon, hence "Blink:" in the expectations.
        animator.AddEventListener([this](const AnimationEvent& e) { events.push_back(e.function + ":" + e.argument); });
    }

    std::vector<std::string> events;  // outlives the runtime
    testing::TestRuntime test;
    Animator& animator;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndLoopsItsEvents) {
    test.StepFrames(2, 0.1);  // Start enters Idle; the first Update advances
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // These steps add 2.5 s to the little already played, so the one-second clip passes its
    // half-way event at 0.5, 1.5 and 2.5 s.
    test.StepFrames(25, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Blink:", "Blink:", "Blink:"}));
}

TEST_F(AnimatorTest, TriggerEntersStateEventsAndEndFireAtTheirTimes) {
    test.Step(0.1);
    animator.SetTrigger("Happy");
    test.Step(0.1);
    EXPECT_EQ(animator.CurrentState(), "Happy");
    EXPECT_FALSE(animator.IsTriggerSet("Happy"));  // consumed
    EXPECT_TRUE(events.empty());  // 0.1 s into the clip
    test.Step(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"PlaySfx:Squirrel_Afarin"}));
    // Four more steps take the clip from 0.2 s to its full length of 0.6 s.
    test.StepFrames(4, 0.1);
    EXPECT_EQ(events.back(), "OnAnimationEnd:Happy");
}

TEST_F(AnimatorTest, ExitTransitionAndResetAllTriggers) {
    test.Step(0.1);
    animator.SetTrigger("Reset");
    test.Step(0.1);
    EXPECT_EQ(animator.CurrentState(), "Reset");
    // The step that entered Reset already played 0.1 s, so three more reach 0.4 s, past its 0.3 s
    // length.
    test.StepFrames(3, 0.1);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetTrigger("Happy");
    animator.ResetAllTriggers();
    test.Step(0.1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST(ParticleBurstTest, ParticlesFlyOutFadeAndEnd) {
    testing::TestRuntime test;
    auto& burst = test.runtime().CreateObject("puff").AddComponent<ParticleBurst>();
    burst.SetSettings({.count = 8, .lifetime = 1, .speed = 100, .spreadDegrees = 360, .directionDegrees = 90,
                       .gravity = 0, .drag = 0, .startSize = 20, .endSize = 10,
                       .startColor = Color::White(), .endColor = {1, 1, 1, 0}});
    burst.Play();
    ASSERT_EQ(burst.Particles().size(), 8u);
    // Half of the lifetime: alpha is midway from 1 to 0, and size midway from 20 to 10, so 15.
    burst.Simulate(0.5f);
    for (const auto& p : burst.Particles()) {
        EXPECT_GT(p.position.Length(), 20);
        EXPECT_NEAR(p.color.a, 0.5f, 1e-4);
        EXPECT_NEAR(p.size, 15, 1e-4);
    }
    // Brings the total to 1.1 s, past the lifetime of 1 s.
    burst.Simulate(0.6f);
    EXPECT_FALSE(burst.IsPlaying());
}

}  // namespace
}  // namespace engine
