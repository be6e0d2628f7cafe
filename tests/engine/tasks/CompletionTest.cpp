/*
 * Tests a result that is set once and awaited by any number of coroutines. Setting a value or an
 * exception only stores it; the waiters resume in the next Step, and a wait that begins afterwards
 * gets the result without suspending. The helper coroutines write what they received into strings
 * or flags owned by the tests, which therefore must outlive the tasks.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/tasks/Completion.h"
#include "engine/tasks/Task.h"
#include "tests/engine/tasks/TaskTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine {
namespace {

using testing::FrameCounter;
using testing::Probe;
using testing::TestRuntime;

// Takes the Completion by value: copies share one result, so setting the test's own copy reaches
// every waiter. A failure is turned into text, so that one string shows either outcome.
Task<> Await(TaskScheduler& scheduler, Completion<std::string> result, std::string& seen,
             FrameCounter& frames) {
    Probe probe(frames);
    try {
        seen = co_await result.Wait(scheduler);
    } catch (const std::runtime_error& e) {
        seen = std::string("failed: ") + e.what();
    }
}

TEST(Completion, EveryWaiterGetsTheValueInTheNextTasksPhase) {
    TestRuntime rt;
    FrameCounter frames;
    Completion<std::string> result;
    std::string first;
    std::string second;
    Task<> a = Await(rt.scheduler(), result, first, frames);
    Task<> b = Await(rt.scheduler(), result, second, frames);
    rt.StepFrames(3);
    EXPECT_EQ(first, "");
    result.SetValue("token");
    // The first result stands; a later one is dropped without an error.
    result.SetValue("ignored");
    EXPECT_EQ(first, "") << "resumed inside SetValue";
    rt.Step();
    EXPECT_EQ(first, "token");
    EXPECT_EQ(second, "token");
    EXPECT_EQ(frames.live, 0);
}

TEST(Completion, AFailureReachesEveryWaiterAndALateOneDoesNotSuspend) {
    TestRuntime rt;
    FrameCounter frames;
    Completion<std::string> result;
    std::string early;
    Task<> a = Await(rt.scheduler(), result, early, frames);
    result.SetException(std::make_exception_ptr(std::runtime_error("refused")));
    rt.Step();
    EXPECT_EQ(early, "failed: refused");
    std::string late;
    // No Step follows: the failure is already stored, so the coroutine runs to its end inside this
    // call.
    Task<> b = Await(rt.scheduler(), result, late, frames);
    EXPECT_EQ(late, "failed: refused");
    EXPECT_EQ(frames.live, 0);
}

Task<> AwaitCancellable(TaskScheduler& scheduler, Completion<> done, CancellationToken token,
                        bool& cancelled) {
    try {
        // Nobody completes "done", so only the token can end this wait. The exception is caught
        // here, which lets the task itself finish normally.
        co_await done.Wait(scheduler, token);
    } catch (const OperationCanceledException&) {
        cancelled = true;
    }
}

TEST(Completion, AWaitEndsWhenItsTokenIsCancelled) {
    TestRuntime rt;
    Completion<> done;
    CancellationTokenSource source;
    bool cancelled = false;
    Task<> task = AwaitCancellable(rt.scheduler(), done, source.Token(), cancelled);
    rt.Step();
    source.Cancel();
    rt.Step();
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(task.IsDone());
}

}  // namespace
}  // namespace engine
