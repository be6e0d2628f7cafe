/*
 * Combines tasks that finish after chosen numbers of frames and checks that WhenAll completes with
 * the slowest one, yet orders values and failures by argument position. It covers both forms, the
 * argument list that yields a tuple and the vector that yields a vector or a plain Task.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/tasks/TaskScheduler.h"
#include "engine/tasks/WhenAll.h"
#include "tests/engine/tasks/TaskTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// With zero frames it does not suspend, so the task is already finished when returned.
template <class T>
Task<T> After(TaskScheduler& scheduler, int frames, T value) {
    co_await scheduler.Frames(frames);
    co_return value;
}

Task<> Nothing(TaskScheduler& scheduler, int frames, int& finished) {
    co_await scheduler.Frames(frames);
    ++finished;
}

Task<int> FailAfter(TaskScheduler& scheduler, int frames, const char* message) {
    co_await scheduler.Frames(frames);
    throw std::runtime_error(message);
}

TEST(WhenAll, GivesEveryValueInArgumentOrderOnceTheLastFinishes) {
    TestRuntime rt;
    TaskScheduler& s = rt.scheduler();
    int finished = 0;
    // Finishing order is "two", Nothing, then 1, so a tuple filled in finishing order would not
    // match.
    auto all = WhenAll(After(s, 3, 1), After(s, 1, std::string("two")), Nothing(s, 2, finished));
    rt.StepFrames(2);
    EXPECT_FALSE(all.IsDone());
    rt.Step();
    ASSERT_TRUE(all.IsDone());
    // The task without a value still takes a slot in the tuple, which keeps positions equal to
    // argument positions.
    const auto& [one, two, none] = all.Result();
    EXPECT_EQ(one, 1);
    EXPECT_EQ(two, "two");
    EXPECT_EQ(finished, 1);
}

TEST(WhenAll, OfAListGivesTheValuesInListOrder) {
    TestRuntime rt;
    std::vector<Task<int>> tasks;
    // The tasks wait 4, 3, 2 and 1 frames, so 30 is ready first and 0 last, the reverse of the
    // list.
    for (int i = 0; i < 4; ++i)
        tasks.push_back(After(rt.scheduler(), 4 - i, i * 10));
    Task<std::vector<int>> all = WhenAll(std::move(tasks));
    rt.StepFrames(4);
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<int>{0, 10, 20, 30}));

    int finished = 0;
    std::vector<Task<>> none;
    none.push_back(Nothing(rt.scheduler(), 1, finished));
    none.push_back(Nothing(rt.scheduler(), 2, finished));
    Task<> both = WhenAll(std::move(none));
    rt.StepFrames(2);
    EXPECT_TRUE(both.IsDone());
    EXPECT_EQ(finished, 2);

    // With nothing to wait for, the result is ready without a Step.
    Task<std::vector<int>> empty = WhenAll(std::vector<Task<int>>{});
    ASSERT_TRUE(empty.IsDone());
    EXPECT_TRUE(empty.Result().empty());
}

TEST(WhenAll, WaitsForEveryTaskThenRethrowsTheFirstFailureInArgumentOrder) {
    TestRuntime rt;
    TaskScheduler& s = rt.scheduler();
    int finished = 0;
    auto all = WhenAll(After(s, 1, 0), FailAfter(s, 3, "second"), FailAfter(s, 1, "third"),
                       Nothing(s, 5, finished));
    // Both failures are in by frame 3, but Nothing needs five frames, so a failure must not end
    // the wait early.
    rt.StepFrames(4);
    EXPECT_FALSE(all.IsDone());
    rt.Step();
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(finished, 1);
    try {
        all.Result();
        // Without this the test would pass if Result returned normally.
        ADD_FAILURE() << "expected a failure";
    } catch (const std::runtime_error& e) {
        // "third" failed two frames earlier, but "second" comes first among the arguments.
        EXPECT_STREQ(e.what(), "second");
    }
}

TEST(WhenAll, OfFinishedTasksIsDoneAtOnce) {
    TestRuntime rt;
    auto all = WhenAll(After(rt.scheduler(), 0, 5), After(rt.scheduler(), 0, 6.5));
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), std::make_tuple(5, 6.5));
}

}  // namespace
}  // namespace engine::testing
