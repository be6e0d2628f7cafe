/*
 * Tests cancellation from the source and token alone up to coroutines that wait in the scheduler.
 * A source is cancelled by hand, by a timer or through the sources it is linked to; its tokens
 * then report it and run their callbacks. Waits behave differently: one begun on a cancelled token
 * throws at once, while a suspended one throws when the scheduler next runs its tasks. Tests with
 * timers or waits therefore step frames by hand and check between the steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

TEST(Cancellation, CallbacksRunOnceOnCancelAndNotAfterTheirRegistrationIsGone) {
    LogCapture log;
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    std::vector<int> calls;
    auto first = token.Register([&] { calls.push_back(1); });
    auto dropped = token.Register([&] { calls.push_back(2); });
    // Placed between two good callbacks: its exception must be logged and must not keep the third
    // from running.
    auto failing = token.Register([] { throw std::runtime_error("callback broke"); });
    auto third = token.Register([&] { calls.push_back(3); });
    dropped.Reset();

    EXPECT_FALSE(token.IsCancellationRequested());
    source.Cancel();
    // The second Cancel must do nothing; were callbacks run again, the list would read 1, 3, 1, 3.
    source.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "cancellation callback failed: callback broke"));

    // Registered once already cancelled: runs at once.
    auto late = token.Register([&] { calls.push_back(4); });
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 4}));
}

TEST(Cancellation, ADefaultTokenIsNeverCancelled) {
    const CancellationToken none;
    bool called = false;
    auto registration = none.Register([&] { called = true; });
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_FALSE(called);
}

TEST(Cancellation, ALinkedSourceFollowsItsParentsButNotTheOtherWay) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    auto linked = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
    auto other = CancellationTokenSource::CreateLinked({a.Token()});
    // Cancelling a linked source goes neither up to its parent nor across to another source linked
    // to the same parent.
    other.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_FALSE(linked.IsCancellationRequested());

    // One cancelled parent out of two is enough.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    auto fromCancelled = CancellationTokenSource::CreateLinked({b.Token()});
    EXPECT_TRUE(fromCancelled.IsCancellationRequested());
}

TEST(Cancellation, ReplacingASourceLeavesTheOldTokensAsTheyWere) {
    CancellationTokenSource search;
    const CancellationToken first = search.Token();
    search.Cancel();
    // The old token stays tied to the state of the source it came from, so a new search can begin
    // without reviving the waits of the last one.
    search = CancellationTokenSource();
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(search.Token().IsCancellationRequested());
}

// Takes the token by value, so the coroutine has its own copy while suspended. The scheduler and
// the flag are references and must outlive the task. The flag is set only if the wait ends
// normally, since a cancelled wait leaves by exception.
Task<> WaitWithToken(TaskScheduler& scheduler, CancellationToken token, bool& finished) {
    co_await scheduler.Delay(10, token);
    finished = true;
}

Task<> WaitUntilWithToken(TaskScheduler& scheduler, CancellationToken token, bool& finished) {
    // A condition that is never met leaves the token as the only way out of the wait.
    const auto never = [] { return false; };
    co_await scheduler.WaitUntil(never, token);
    finished = true;
}

TEST(Cancellation, AnAwaitOnACancelledTokenThrowsAtOnce) {
    TestRuntime rt;
    CancellationTokenSource source;
    source.Cancel();
    bool finished = false;
    Task<> task = WaitWithToken(rt.scheduler(), source.Token(), finished);
    // A task's body runs as soon as it is called, and this await throws without suspending, so the
    // task is done before any frame is stepped.
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), OperationCanceledException);
    EXPECT_FALSE(finished);
}

TEST(Cancellation, AWaitCancelledWhileSuspendedEndsAtTheNextTasksPhase) {
    using Start = Task<> (*)(TaskScheduler&, CancellationToken, bool&);
    for (const Start start : {Start{&WaitWithToken}, Start{&WaitUntilWithToken}}) {
        TestRuntime rt;
        CancellationTokenSource source;
        bool finished = false;
        Task<> task = start(rt.scheduler(), source.Token(), finished);
        rt.Step();
        source.Cancel();
        // Cancel does not resume the coroutine itself; the wait is still pending until the next
        // Step.
        EXPECT_FALSE(task.IsDone());
        rt.Step();
        ASSERT_TRUE(task.IsDone());
        EXPECT_THROW(task.Result(), OperationCanceledException);
        EXPECT_FALSE(finished);
    }
}

struct CancelAfterCase {
    const char* name;
    double seconds;
    TimeBase base;
    double timeScale;
    int expectedFrame;  // -1: not within the frames stepped
};

TEST(Cancellation, CancelAfterFollowsTheChosenClock) {
    // Each frame is 0.25 s long, so one second takes 4 frames. At half speed a frame adds 0.125
    // scaled seconds, which makes 8. With time stopped the scaled clock never gets there, while
    // the real one still needs 4.
    const CancelAfterCase cases[] = {
        {"scaled", 1.0, TimeBase::Scaled, 1, 4},
        {"scaled at half speed", 1.0, TimeBase::Scaled, 0.5, 8},
        {"scaled with time stopped", 1.0, TimeBase::Scaled, 0, -1},
        {"real with time stopped", 1.0, TimeBase::Real, 0, 4},
    };
    for (const CancelAfterCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime rt;
        rt.runtime().SetTimeScale(c.timeScale);
        CancellationTokenSource source;
        source.CancelAfter(rt.scheduler(), c.seconds, c.base);
        int cancelledAt = -1;
        // Stops at the first frame that sees the cancel; the limit of 20 ends the case in which it
        // never comes.
        for (int frame = 1; frame <= 20 && cancelledAt < 0; ++frame) {
            rt.Step(0.25);
            if (source.IsCancellationRequested())
                cancelledAt = frame;
        }
        EXPECT_EQ(cancelledAt, c.expectedFrame);
    }
}

TEST(Cancellation, ALaterCancelAfterReplacesTheEarlierTimer) {
    TestRuntime rt;
    CancellationTokenSource source;
    source.CancelAfter(rt.scheduler(), 0.5);
    source.CancelAfter(rt.scheduler(), 1.0);
    // At 0.75 s the first timer would have fired already, in frame 2. The second is due in frame
    // 4.
    rt.StepFrames(3, 0.25);
    EXPECT_FALSE(source.IsCancellationRequested());
    rt.Step(0.25);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(Cancellation, ATimedCancelEndsItsWaitsInTheSamePhase) {
    TestRuntime rt;
    CancellationTokenSource source;
    source.CancelAfter(rt.scheduler(), 0.5);
    auto linked = CancellationTokenSource::CreateLinked({source.Token()});
    bool finished = false;
    Task<> task = WaitWithToken(rt.scheduler(), linked.Token(), finished);
    rt.Step(0.25);
    EXPECT_FALSE(task.IsDone());
    // The timer fires in this Step, and the wait on the linked token has to end in the same one. A
    // cancel that came a frame late would leave the task pending here.
    rt.Step(0.25);
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), OperationCanceledException);
}

}  // namespace
}  // namespace engine::testing
