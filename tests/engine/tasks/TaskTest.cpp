/*
 * Checks the life of a Task from its eager start to its end: how a value or an exception reaches
 * whoever awaits it or reads its result, and what is logged when nobody does. The teardown tests
 * then count live coroutine frames with Probe locals, to show which pending tasks die with the
 * runtime or on quit and which stay with their holder. Small coroutines supply the behaviours, and
 * Step moves them past their suspensions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/runtime/Component.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WhenAll.h"
#include "tests/engine/tasks/TaskTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// The stage tells the test how far the body has run: 1 before the suspension, 2 after it.
Task<int> CountToTwo(TaskScheduler& scheduler, int& stage) {
    stage = 1;
    co_await scheduler.NextFrame();
    stage = 2;
    co_return 42;
}

TEST(Task, RunsAtOnceUntilItsFirstSuspension) {
    TestRuntime rt;
    int stage = 0;
    Task<int> task = CountToTwo(rt.scheduler(), stage);
    EXPECT_EQ(stage, 1);
    EXPECT_FALSE(task.IsDone());
    // Asking for the result of an unfinished task throws; it does not block or step the runtime.
    EXPECT_THROW(task.Result(), std::logic_error);
    rt.Step();
    EXPECT_EQ(stage, 2);
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 42);
}

Task<std::string> Immediate() {
    co_return "done";
}

TEST(Task, WithoutASuspensionItIsDoneWhenReturned) {
    Task<std::string> task = Immediate();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), "done");
}

// A unique_ptr cannot be copied, so this chain compiles only if the value is moved all the way to
// the awaiter.
Task<std::unique_ptr<int>> MoveOnlyValue(TaskScheduler& scheduler) {
    co_await scheduler.NextFrame();
    co_return std::make_unique<int>(7);
}

Task<int> AwaitMoveOnly(TaskScheduler& scheduler) {
    std::unique_ptr<int> value = co_await MoveOnlyValue(scheduler);
    co_return *value + 1;
}

TEST(Task, AwaitingHandsTheValueToTheAwaiter) {
    TestRuntime rt;
    Task<int> task = AwaitMoveOnly(rt.scheduler());
    rt.Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 8);
}

// A null scheduler makes it throw before any suspension. The exception is kept in the returned
// task, so even then the call itself does not throw.
Task<int> Fails(TaskScheduler* scheduler, const char* message) {
    if (scheduler != nullptr)
        co_await scheduler->NextFrame();
    throw std::runtime_error(message);
}

// Takes the task by value, so the inner task lives in this coroutine's frame until the await
// consumes it.
Task<std::string> Catches(Task<int> inner) {
    try {
        co_await std::move(inner);
    } catch (const std::runtime_error& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "nothing";
}

TEST(Task, AFailureReachesTheAwaiterWhetherItHappensBeforeOrAfterSuspending) {
    TestRuntime rt;
    Task<std::string> early = Catches(Fails(nullptr, "early"));
    Task<std::string> late = Catches(Fails(&rt.scheduler(), "late"));
    EXPECT_TRUE(early.IsDone());
    EXPECT_FALSE(late.IsDone());
    rt.Step();
    EXPECT_EQ(early.Result(), "caught early");
    EXPECT_EQ(late.Result(), "caught late");
    // Awaiting a task counts as observing its failure, so nothing is logged even though both tasks
    // threw.
    EXPECT_FALSE(rt.log().ContainsAt(LogLevel::Error, "failed"));
}

Task<> AwaitTwice(Task<int>& task, std::string& second) {
    // The await takes the task's content out of the caller's variable and leaves it empty, which
    // is what the second await runs into.
    co_await std::move(task);
    try {
        co_await std::move(task);
    } catch (const std::logic_error& e) {
        second = e.what();
    }
}

TEST(Task, ASecondAwaitOfTheSameTaskIsRefused) {
    // The lambda captures nothing, so it does not matter that the closure is gone after this
    // statement.
    Task<int> task = []() -> Task<int> { co_return 1; }();
    std::string second;
    Task<> awaiting = AwaitTwice(task, second);
    EXPECT_TRUE(awaiting.IsDone());
    EXPECT_EQ(second, "awaited an empty Task");
}

// The token is taken by value, so the coroutine has its own while it is suspended.
Task<> CancelledLater(TaskScheduler& scheduler, CancellationToken token) {
    co_await scheduler.Delay(10, token);
}

Task<> Succeeds(TaskScheduler& scheduler) {
    co_await scheduler.NextFrame();
}

TEST(Task, AForgottenTaskLogsOnlyWhatNobodyObserved) {
    TestRuntime rt;
    CancellationTokenSource source;
    // The three tasks end in the three possible ways: failure, cancellation and success. None has
    // ended yet, so the log is still empty before the cancel.
    Fails(&rt.scheduler(), "boom").Forget();
    CancelledLater(rt.scheduler(), source.Token()).Forget();
    Succeeds(rt.scheduler()).Forget();
    EXPECT_TRUE(rt.log().Lines().empty());

    source.Cancel();
    rt.Step();
    EXPECT_TRUE(rt.log().ContainsAt(LogLevel::Error, "A forgotten task failed: boom"));
    EXPECT_TRUE(rt.log().ContainsAt(LogLevel::Info, "A forgotten task was cancelled"));
    // One error and one info line; the task that succeeded adds nothing.
    EXPECT_EQ(rt.log().Lines().size(), 2u);
}

TEST(Task, AFinishedFailureIsLoggedWhenForgottenOrDroppedUnobserved) {
    TestRuntime rt;
    // The task has already failed when Forget is called, so the line appears without a Step.
    Fails(nullptr, "forgotten after the fact").Forget();
    EXPECT_TRUE(rt.log().ContainsAt(LogLevel::Error, "failed: forgotten after the fact"));
    { Task<int> dropped = Fails(nullptr, "dropped"); }
    EXPECT_TRUE(rt.log().ContainsAt(LogLevel::Error, "failed: dropped"));
    // Leaves an empty log, so the last check sees only what the observed task would add.
    rt.log().Clear();
    {
        Task<int> observed = Fails(nullptr, "observed");
        // Reading the result rethrows the failure and marks it observed, so the destructor at the
        // end of the block stays silent.
        EXPECT_THROW(observed.Result(), std::runtime_error);
    }
    EXPECT_TRUE(rt.log().Lines().empty());
}

class Owner final : public Component {};

TEST(Task, AFailureOfABoundTaskNamesItsObject) {
    TestRuntime rt;
    Owner& owner = rt.runtime().CreateObject("Holder").AddComponent<Owner>();
    // Binding replaces the "forgotten task" wording with the object's name and the component's
    // type.
    Fails(&rt.scheduler(), "bad data").BindTo(&owner).Forget();
    rt.Step();
    EXPECT_TRUE(rt.log().ContainsAt(LogLevel::Error, "A task of Holder/Owner failed: bad data"));
}

// ---- Teardown ----

Task<> LoopForever(TaskScheduler& scheduler, FrameCounter& frames, bool& resumedAfterQuit) {
    Probe probe(frames);
    for (;;) {
        co_await scheduler.NextFrame();
        // The teardown test steps two frames before the runtime goes, so ordinary resumptions see
        // 1 and 2 and leave the flag alone; a later one would set it.
        if (scheduler.Time().frameCount > 2)
            resumedAfterQuit = true;
    }
}

Task<int> Leaf(TaskScheduler& scheduler, FrameCounter& frames, double seconds) {
    Probe probe(frames);
    co_await scheduler.Delay(seconds);
    co_return 1;
}

// Holds two live frames while pending: its own and the Leaf it awaits.
Task<> Chain(TaskScheduler& scheduler, FrameCounter& frames) {
    Probe probe(frames);
    co_await Leaf(scheduler, frames, 100);
}

Task<> NeverTrue(TaskScheduler& scheduler, FrameCounter& frames) {
    Probe probe(frames);
    const auto never = [] { return false; };
    co_await scheduler.WaitUntil(never);
}

Task<> Both(TaskScheduler& scheduler, FrameCounter& frames) {
    Probe probe(frames);
    co_await WhenAll(Leaf(scheduler, frames, 0.05), Leaf(scheduler, frames, 100));
}

// Forgetting each task leaves no holder in the test, so cleaning them up falls to the runtime.
void StartPending(TaskScheduler& scheduler, FrameCounter& frames, bool& resumedAfterQuit) {
    LoopForever(scheduler, frames, resumedAfterQuit).Forget();
    Chain(scheduler, frames).Forget();
    NeverTrue(scheduler, frames).Forget();
    Both(scheduler, frames).Forget();
}

TEST(TaskTeardown, DestroyingTheRuntimeDestroysPendingTasksWithoutResumingThem) {
    FrameCounter frames;
    // A separate counter for the task the test keeps, so the two kinds of ownership can be checked
    // apart.
    FrameCounter held;
    bool resumed = false;
    Task<> kept;
    {
        TestRuntime rt;
        StartPending(rt.scheduler(), frames, resumed);
        kept = Chain(rt.scheduler(), held);
        rt.StepFrames(2);
        // One frame for LoopForever, two for Chain, one for NeverTrue and three for Both with its
        // two leaves.
        EXPECT_EQ(frames.live, 7);
    }
    EXPECT_EQ(frames.live, 0);
    EXPECT_FALSE(resumed);
    // A task someone still holds stays with its holder, and goes with it.
    EXPECT_EQ(held.live, 2);
    EXPECT_FALSE(kept.IsDone());
    // Assigning an empty task destroys the held coroutine, and with it the Leaf it was awaiting,
    // so both probes go.
    kept = Task<>();
    EXPECT_EQ(held.live, 0);
}

TEST(TaskTeardown, QuitDestroysPendingTasksAtTheEndOfTheFrame) {
    // Declared before the runtime, and so destroyed after it: the Leaf left pending at the end
    // still decrements this counter when the runtime goes.
    FrameCounter frames;
    bool resumed = false;
    TestRuntime rt;
    StartPending(rt.scheduler(), frames, resumed);
    rt.StepFrames(2);
    // Quit takes effect through the next Step, whose frame ends with the pending tasks destroyed.
    rt.runtime().Quit();
    rt.Step();
    EXPECT_TRUE(rt.runtime().HasQuit());
    EXPECT_EQ(frames.live, 0);
    // Started during or after quit: gone with the runtime.
    Leaf(rt.scheduler(), frames, 1).Forget();
    // The new task ran up to its delay and is still suspended; it did not go with the earlier
    // ones.
    EXPECT_EQ(frames.live, 1);
}

}  // namespace
}  // namespace engine::testing
