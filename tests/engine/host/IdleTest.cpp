/*
 * Checks how long the engine says it can sleep, and that the main loop acts on the answer. The
 * first test sets up one source of change per case in a fresh runtime and compares
 * SecondsUntilNeeded with the real seconds expected: infinity for no need, 0 for the very next
 * frame. The second replaces the waiter of a bare Runtime and records the waits that Run asks for
 * as the idle query's answer changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/support/TestRuntime.h"

// How long the engine may leave the loop waiting: every source of change that
// the screen would miss says when it next needs a frame.
namespace engine {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

Task<> Delayed(TaskScheduler& scheduler, double seconds, TimeBase base) {
    co_await scheduler.Delay(seconds, base);
}
Task<> NextFrame(TaskScheduler& scheduler) {
    co_await scheduler.NextFrame();
}
Task<> Until(TaskScheduler& scheduler) {
    // A condition that stays false keeps the wait pending, so the scheduler has to look again
    // every frame.
    const auto never = [] { return false; };
    co_await scheduler.WaitUntil(never);
}

TEST(IdleTest, EverySourceOfChangeSaysWhenItNeedsAFrame) {
    const struct {
        const char* name;
        std::function<void(testing::TestRuntime&, std::vector<Task<>>&)> setUp;
        double expected;  // seconds; kNever for none
    } cases[] = {
        {"a quiet scene", [](auto&, auto&) {}, kNever},
        {"a delay",
         [](auto& rt, auto& tasks) {
             tasks.push_back(Delayed(rt.scheduler(), 0.5, TimeBase::Scaled));
         },
         0.5},
        {"a delay at half speed",
         [](auto& rt, auto& tasks) {
             // At half speed 0.5 scaled seconds take 0.5 / 0.5 = 1 real second, and the answer is
             // in real seconds.
             rt.runtime().SetTimeScale(0.5);
             tasks.push_back(Delayed(rt.scheduler(), 0.5, TimeBase::Scaled));
         },
         1.0},
        {"a real delay at half speed",
         [](auto& rt, auto& tasks) {
             rt.runtime().SetTimeScale(0.5);
             tasks.push_back(Delayed(rt.scheduler(), 0.5, TimeBase::Real));
         },
         0.5},
        {"a wait for the next frame",
         [](auto& rt, auto& tasks) { tasks.push_back(NextFrame(rt.scheduler())); }, 0},
        {"a polled condition",
         [](auto& rt, auto& tasks) { tasks.push_back(Until(rt.scheduler())); }, 0},
        {"a tween",
         [](auto& rt, auto&) {
             rt.tweens().Scale(rt.runtime().CreateObject("o"), {2, 2}, 1);
         },
         0},
        {"a finger held down",
         [](auto& rt, auto&) {
             rt.PointerDown({0, 0});
         },
         0},
        {"a post from another thread",
         [](auto& rt, auto&) {
             rt.runtime().Services().template Get<MainThreadDispatcher>().Enqueue([] {});
         },
         0},
        {"an animator before its event",
         [](auto& rt, auto&) {
             auto& animator = rt.runtime().CreateObject("a").template AddComponent<Animator>();
             animator.AddState(
                 "Idle",
                 {.length = 2, .loop = true, .events = {{0.75f, "Blink", ""}}, .sample = {}});
         },
         0.75},
        {"an animator that only loops",
         [](auto& rt, auto&) {
             auto& animator = rt.runtime().CreateObject("a").template AddComponent<Animator>();
             animator.AddState("Idle", {.length = 2, .loop = true, .events = {}, .sample = {}});
         },
         kNever},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestRuntime rt;
        rt.StepFrames(2);  // the first frames are shown
        // Declared after rt, so the tasks are destroyed before the runtime whose scheduler they
        // wait on.
        std::vector<Task<>> tasks;
        c.setUp(rt, tasks);
        // The cases are picked by name, so a new animator case needs that word in its name. A step
        // of zero seconds leaves the whole 0.75 still to run.
        if (std::string(c.name).find("animator") != std::string::npos)
            rt.Step(0);  // it enters its state
        const double left = rt.runtime().SecondsUntilNeeded();
        // Infinity needs an exact comparison: infinity minus infinity is not a number, so
        // EXPECT_NEAR would fail.
        if (c.expected == kNever) {
            EXPECT_EQ(left, kNever);
        } else {
            EXPECT_NEAR(left, c.expected, 1e-6);
        }
    }
}

TEST(IdleTest, AnIdleLoopWaitsForEventsInsteadOfTicking) {
    Runtime runtime;
    runtime.SetTargetFrameRate(60);
    double needed = kNever;
    // The query reads needed by reference, so the later assignments change its answer without a
    // new query.
    runtime.AddIdleQuery([&] { return needed; });
    std::vector<double> waits;
    runtime.SetIdleWaiter([&](double seconds) {
        waits.push_back(seconds);
        return false;
    });
    // An endless need is cut to kLongestIdleWait, once for each of the three rounds.
    runtime.Run(3);
    EXPECT_EQ(waits, (std::vector<double>{Runtime::kLongestIdleWait, Runtime::kLongestIdleWait,
                                          Runtime::kLongestIdleWait}));
    waits.clear();
    // Longer than a frame at 60 per second, about 0.0167 s, so the loop waits, and for exactly
    // this time.
    needed = 0.05;
    runtime.Run(2);
    EXPECT_EQ(waits, (std::vector<double>{0.05, 0.05}));
    waits.clear();
    needed = 0.01;  // sooner than a frame: the loop ticks as usual
    runtime.Run(2);
    EXPECT_TRUE(waits.empty());
}

}  // namespace
}  // namespace engine
