/*
 * Drives a TestRuntime with hand-picked time steps and checks the exact frame in which a scheduler
 * wait ends, where in that frame the task resumes, and in what order several tasks resume.
 * Coroutines start running when called, so each test calls one, then steps the runtime and reads
 * what the coroutine wrote through its reference parameters. Those referenced locals must outlive
 * the task, because a suspended coroutine still points at them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/engine/tasks/TaskTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// Passed by reference into the coroutines, so a test must keep it alive for as long as the task it
// started.
struct Context {
    TaskScheduler& scheduler;
    Runtime& runtime;
};

using Wait = Task<> (*)(Context&);

// One row of the table. The wait is a plain function pointer, so its lambda cannot capture and
// gets everything through the Context parameter, which stays valid across suspensions.
struct TimingCase {
    const char* name;
    Wait wait;
    double timeScale;
    double dt;
    // Frame in whose Tasks phase the wait ends; the wait starts after frame 1.
    // 1 means it did not suspend; -1 that it never ends within the frames stepped.
    std::int64_t expectedFrame;
};

// Writes endedAt only after the inner wait has finished, so a wait that never ends leaves the
// caller's initial value in place.
Task<> WaitAndRecord(Context& context, Wait wait, std::int64_t& endedAt) {
    co_await wait(context);
    endedAt = FrameOf(context.runtime);
}

const TimingCase kTimingCases[] = {
    {"next frame", [](Context& c) -> Task<> { co_await c.scheduler.NextFrame(); }, 1, 0.25, 2},
    {"three frames", [](Context& c) -> Task<> { co_await c.scheduler.Frames(3); }, 1, 0.25, 4},
    {"zero frames", [](Context& c) -> Task<> { co_await c.scheduler.Frames(0); }, 1, 0.25, 1},
    {"scaled delay", [](Context& c) -> Task<> { co_await c.scheduler.Delay(1.0); }, 1, 0.25, 5},
    {"scaled delay at half speed", [](Context& c) -> Task<> { co_await c.scheduler.Delay(1.0); },
     0.5, 0.25, 9},
    {"real delay at half speed",
     [](Context& c) -> Task<> { co_await c.scheduler.Delay(1.0, TimeBase::Real); }, 0.5, 0.25, 5},
    {"scaled delay with time stopped",
     [](Context& c) -> Task<> { co_await c.scheduler.Delay(1.0); }, 0, 0.25, -1},
    {"real delay with time stopped",
     [](Context& c) -> Task<> { co_await c.scheduler.Delay(1.0, TimeBase::Real); }, 0, 0.25, 5},
    {"half a second at 60 fps", [](Context& c) -> Task<> { co_await c.scheduler.Delay(0.5); }, 1,
     1.0 / 60, 31},
    {"zero delay", [](Context& c) -> Task<> { co_await c.scheduler.Delay(0); }, 1, 0.25, 1},
    {"wait until",
     [](Context& c) -> Task<> {
         // The predicate is a local of the coroutine, so it lives in the coroutine frame while the
         // wait is suspended. It is false in frame 2 and true in frame 3.
         const auto thirdFrame = [&c] { return FrameOf(c.runtime) >= 3; };
         co_await c.scheduler.WaitUntil(thirdFrame);
     },
     1, 0.25, 3},
    {"wait until already true",
     [](Context& c) -> Task<> {
         const auto always = [] { return true; };
         co_await c.scheduler.WaitUntil(always);
     },
     1, 0.25, 1},
    {"wait while",
     [](Context& c) -> Task<> {
         const auto beforeFourthFrame = [&c] { return FrameOf(c.runtime) < 4; };
         co_await c.scheduler.WaitWhile(beforeFourthFrame);
     },
     1, 0.25, 4},
};

TEST(SchedulerTiming, EachWaitEndsInTheFrameItPromises) {
    for (const TimingCase& timing : kTimingCases) {
        SCOPED_TRACE(timing.name);
        TestRuntime rt;
        rt.runtime().SetTimeScale(timing.timeScale);
        // Puts the frame count at 1 before the wait begins, which the expected frames in the table
        // rely on.
        rt.Step(timing.dt);
        Context context{rt.scheduler(), rt.runtime()};
        // Matches the expected value of the case whose scaled time stands still.
        std::int64_t endedAt = -1;
        Task<> task = WaitAndRecord(context, timing.wait, endedAt);
        // The bound stops the loop for the wait that never ends, and leaves room for the longest
        // finite case, which ends in frame 31.
        for (int i = 0; i < 40 && !task.IsDone(); ++i)
            rt.Step(timing.dt);
        EXPECT_EQ(endedAt, timing.expectedFrame);
    }
}

// Records which part of the frame ran, to place task resumptions in the frame.
class UpdateRecorder final : public Component {
public:
    explicit UpdateRecorder(std::vector<std::string>& events) : events_(events) {}

protected:
    void Update() override { events_.push_back("update " + std::to_string(FrameOf(GetRuntime()))); }

private:
    std::vector<std::string>& events_;
};

Task<> NextFrameTwice(Context& context, std::vector<std::string>& events) {
    co_await context.scheduler.NextFrame();
    events.push_back("task " + std::to_string(FrameOf(context.runtime)));
    co_await context.scheduler.NextFrame();
    events.push_back("task " + std::to_string(FrameOf(context.runtime)));
}

TEST(SchedulerTiming, ResumesAfterUpdateAndBeforeAnimationOfTheNextFrame) {
    TestRuntime rt;
    std::vector<std::string> events;
    rt.runtime().CreateObject("Recorder").AddComponent<UpdateRecorder>(events);
    rt.runtime().AddPhaseHandler(FramePhase::Animation, [&] {
        events.push_back("animation " + std::to_string(FrameOf(rt.runtime())));
    });
    rt.Step();  // frame 1: Start only
    // Drops what the first frame recorded, so the expected list starts at frame 2.
    events.clear();
    Context context{rt.scheduler(), rt.runtime()};
    Task<> task = NextFrameTwice(context, events);
    // The task finishes in the second of these frames; the third shows that a finished task is not
    // resumed again, as frame 4 has no task entry.
    rt.StepFrames(3);

    const std::vector<std::string> expected = {
        "update 2", "task 2",      "animation 2", "update 3",
        "task 3",   "animation 3", "update 4",    "animation 4",
    };
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(task.IsDone());
}

// From the second pass on, NextFrame is called while the scheduler is resuming tasks, not from the
// test body.
Task<> SuspendFromInsideTheTasksPhase(Context& context, std::vector<std::int64_t>& frames) {
    for (int i = 0; i < 3; ++i) {
        co_await context.scheduler.NextFrame();
        frames.push_back(FrameOf(context.runtime));
    }
}

TEST(SchedulerTiming, AWaitBegunDuringTheTasksPhaseWaitsForTheNextFrame) {
    TestRuntime rt;
    Context context{rt.scheduler(), rt.runtime()};
    std::vector<std::int64_t> frames;
    // Begun at frame 0, so the first resumption is in frame 1. If a wait begun during the phase
    // were served in that same phase, the list would read 1, 1, 1.
    Task<> task = SuspendFromInsideTheTasksPhase(context, frames);
    rt.StepFrames(5);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2, 3}));
}

Task<> RecordOrder(TaskScheduler& scheduler, std::vector<int>& order, int id, double delay) {
    co_await scheduler.Delay(delay);
    order.push_back(id);
}

TEST(SchedulerTiming, WaitsDueInTheSameFrameResumeInTheOrderTheyBegan) {
    TestRuntime rt;
    std::vector<int> order;
    std::vector<Task<>> tasks;
    // The delays are out of order on purpose: one step of 0.25 makes all three due, and resuming
    // by due time would give 2, 3, 1 instead of 1, 2, 3.
    tasks.push_back(RecordOrder(rt.scheduler(), order, 1, 0.2));
    tasks.push_back(RecordOrder(rt.scheduler(), order, 2, 0.1));
    tasks.push_back(RecordOrder(rt.scheduler(), order, 3, 0.15));
    rt.Step(0.25);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace engine::testing
