/*
 * Tests the queue that brings work to the main thread, and the background work built on it. Any
 * thread may post an action; Step runs the waiting ones on the main thread, and one posted during
 * a frame waits for the next. RunInBackground does its work on another thread and posts the
 * completion through the same queue, so the awaiting coroutine resumes on the main thread. Tests
 * with worker threads keep stepping frames until the posts have arrived, within a limit so that a
 * lost post fails instead of hanging.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/engine/tasks/TaskTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

TEST(Dispatcher, ActionsFromManyThreadsAllRunInTheirThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    TestRuntime rt;
    std::vector<std::pair<int, int>> ran;  // touched on the main thread only
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> offMainThread{false};

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // The thread number and index are copied, because the action runs later, when the
                // loop has moved on.
                rt.dispatcher().Enqueue([&, t, i] {
                    if (std::this_thread::get_id() != mainThread)
                        offMainThread = true;
                    ran.emplace_back(t, i);
                });
                // Gives way now and then, so that the posts of the threads mix.
                if (i % 50 == 0)
                    std::this_thread::yield();
            }
        });
    }
    // Frames go on while the threads post.
    for (int frame = 0; frame < 2000 && ran.size() < kThreads * kPerThread; ++frame) {
        rt.Step();
        if (frame % 10 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    for (auto& poster : posters)
        poster.join();
    // After the joins nothing more can be posted, so this last Step empties the queue.
    rt.Step();

    ASSERT_EQ(ran.size(), static_cast<std::size_t>(kThreads * kPerThread));
    EXPECT_FALSE(offMainThread);
    // Holds the index due next from each thread. Threads may mix freely, but each one's own posts
    // must stay in order: (0,0), (1,0), (0,1) passes, while (0,1) before (0,0) fails.
    std::vector<int> next(kThreads, 0);
    for (const auto& [thread, index] : ran) {
        ASSERT_EQ(index, next[thread]) << "thread " << thread;
        ++next[thread];
    }
    EXPECT_EQ(rt.dispatcher().PendingCount(), 0u);
}

// Posts from the main thread in each part of a frame; each action records when it ran.
class PostFromUpdate final : public Component {
public:
    explicit PostFromUpdate(std::vector<std::pair<std::string, std::int64_t>>& ran) : ran_(ran) {}

protected:
    void Update() override {
        // Posts only once, since every further post would add an entry that the test does not
        // expect.
        if (posted_)
            return;
        posted_ = true;
        const std::int64_t frame = FrameOf(GetRuntime());
        // The action captures the list and the runtime through local references and not the
        // component, so it does not depend on the component still being there when it runs.
        auto& ran = ran_;
        Runtime& runtime = GetRuntime();
        runtime.Services().Get<MainThreadDispatcher>().Enqueue(
            [&ran, &runtime, frame] { ran.emplace_back("update", FrameOf(runtime) - frame); });
    }

private:
    std::vector<std::pair<std::string, std::int64_t>>& ran_;
    bool posted_ = false;
};

Task<> PostFromTask(TaskScheduler& scheduler, MainThreadDispatcher& dispatcher, Runtime& runtime,
                    std::vector<std::pair<std::string, std::int64_t>>& ran) {
    co_await scheduler.NextFrame();
    const std::int64_t frame = FrameOf(runtime);
    // By then this coroutine has ended. The captured references lead to objects of the test, and
    // the frame number is copied, so nothing in the action points into the coroutine.
    dispatcher.Enqueue([&, frame] { ran.emplace_back("task", FrameOf(runtime) - frame); });
}

TEST(Dispatcher, AnActionPostedOnTheMainThreadRunsInTheNextFrame) {
    TestRuntime rt;
    Runtime& runtime = rt.runtime();
    MainThreadDispatcher& dispatcher = rt.dispatcher();
    std::vector<std::pair<std::string, std::int64_t>> ran;  // where it was posted, frames later

    bool postedFromPlatform = false;
    runtime.AddPhaseHandler(FramePhase::PlatformEvents, [&] {
        // Waits until one frame has been counted, then posts a single time.
        if (postedFromPlatform || FrameOf(runtime) < 1)
            return;
        postedFromPlatform = true;
        // The frame count still reads the previous frame here.
        const std::int64_t frame = FrameOf(runtime) + 1;
        dispatcher.Enqueue(
            [&, frame] { ran.emplace_back("platform events", FrameOf(runtime) - frame); });
    });
    runtime.CreateObject("Poster").AddComponent<PostFromUpdate>(ran);
    Task<> task = PostFromTask(rt.scheduler(), dispatcher, runtime, ran);
    {
        const std::int64_t frame = FrameOf(runtime);
        dispatcher.Enqueue([&, frame] {
            ran.emplace_back("between frames", FrameOf(runtime) - frame);
            // Posted while the queue is being worked off. If the same pass picked it up, the
            // difference would be 0 and not 1.
            const std::int64_t inner = FrameOf(runtime);
            dispatcher.Enqueue(
                [&, inner] { ran.emplace_back("an action", FrameOf(runtime) - inner); });
        });
    }
    rt.StepFrames(5);

    std::vector<std::pair<std::string, std::int64_t>> expected = {
        {"between frames", 1}, {"an action", 1}, {"platform events", 1}, {"task", 1}, {"update", 1},
    };
    // Only the distance in frames is under test, so both lists are sorted to leave the order of
    // the posts out of it.
    std::sort(ran.begin(), ran.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ran, expected);
}

TEST(Dispatcher, AFailingActionIsLoggedAndTheOthersRun) {
    TestRuntime rt;
    std::vector<int> ran;
    rt.dispatcher().Enqueue([&] { ran.push_back(1); });
    // Stands in the middle to show that an exception ends only its own action.
    rt.dispatcher().Enqueue([] { throw std::runtime_error("socket closed"); });
    rt.dispatcher().Enqueue([&] { ran.push_back(3); });
    EXPECT_EQ(rt.dispatcher().PendingCount(), 3u);
    rt.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(rt.log().ContainsAt(LogLevel::Error, "dispatcher action failed: socket closed"));
}

TEST(Dispatcher, QuitDropsPendingActionsAndRefusesLaterOnes) {
    TestRuntime rt;
    bool ran = false;
    // Posted during the frame that quits, after its Dispatch phase.
    rt.runtime().AddPhaseHandler(FramePhase::Animation, [&] {
        // The guard is true only in the frame that is quitting, so the action is left in the queue
        // when the runtime shuts down.
        if (rt.runtime().IsQuitRequested())
            rt.dispatcher().Enqueue([&] { ran = true; });
    });
    rt.runtime().Quit();
    rt.Step();
    EXPECT_TRUE(rt.runtime().HasQuit());
    EXPECT_EQ(rt.dispatcher().PendingCount(), 0u);
    // After the quit a post is dropped at once: the count stays 0, with no error to the caller.
    rt.dispatcher().Enqueue([&] { ran = true; });
    EXPECT_EQ(rt.dispatcher().PendingCount(), 0u);
    EXPECT_FALSE(ran);
}

// ---- Background work ----

// Steps frames until the worker has posted its completion.
void StepUntilPosted(TestRuntime& rt, const Task<>& task) {
    for (int i = 0; i < 5000 && !task.IsDone(); ++i) {
        if (rt.dispatcher().PendingCount() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rt.Step();
    }
}

Task<> Background(TaskScheduler& scheduler, std::thread::id& workedOn, std::thread::id& resumedOn,
                  int& result) {
    const auto work = [&workedOn] {
        // Written on the worker and read by the test only once the task is done, so the two never
        // touch it at the same time.
        workedOn = std::this_thread::get_id();
        return 21 * 2;
    };
    result = co_await scheduler.RunInBackground(work);
    resumedOn = std::this_thread::get_id();
}

TEST(Background, WorksOffTheMainThreadAndResumesOnIt) {
    TestRuntime rt;
    std::thread::id workedOn;
    std::thread::id resumedOn;
    int result = 0;
    Task<> task = Background(rt.scheduler(), workedOn, resumedOn, result);
    StepUntilPosted(rt, task);
    ASSERT_TRUE(task.IsDone());
    // Would throw here if the coroutine had failed, which tells a failure apart from a wrong
    // result.
    task.Result();
    EXPECT_EQ(result, 42);
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

Task<> BackgroundFailure(TaskScheduler& scheduler, std::string& caught) {
    try {
        const auto work = [] { throw std::runtime_error("disk full"); };
        co_await scheduler.RunInBackground(work);
    } catch (const std::runtime_error& e) {
        caught = e.what();
    }
}

TEST(Background, AFailureReachesTheAwaiter) {
    TestRuntime rt;
    std::string caught;
    Task<> task = BackgroundFailure(rt.scheduler(), caught);
    StepUntilPosted(rt, task);
    EXPECT_EQ(caught, "disk full");
}

class Saver final : public Component {
public:
    // The worker spins until the test sets the release flag, which keeps the work unfinished while
    // the object is destroyed. The work captures the flag alone and never the component.
    Task<> Save(TaskScheduler& scheduler, std::atomic<bool>& release, FrameCounter& frames) {
        Probe probe(frames);
        // Through a local: GCC 12's vptr sanitizer checks `this` for `saved_ = co_await ...`
        // on resumption, before the await has thrown for the destroyed object.
        const auto work = [&release] {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return true;
        };
        const bool saved = co_await scheduler.RunInBackground(work);
        saved_ = saved;
    }

private:
    bool saved_ = false;
};

TEST(Background, ABoundTaskWhoseObjectIsGoneDoesNotTakeTheResult) {
    TestRuntime rt;
    std::atomic<bool> release{false};
    FrameCounter frames;
    GameObject& object = rt.runtime().CreateObject("Saver");
    Saver& saver = object.AddComponent<Saver>();
    // Bound to the component and held by nobody: from here on only the component's end or the
    // coroutine's own end stops it.
    saver.Save(rt.scheduler(), release, frames).BindTo(&saver).Forget();
    object.Destroy();
    // The object goes in the first frame and the coroutine unwinds in the second, although the
    // worker is still busy. Cancelling does not wait for background work.
    rt.StepFrames(2);
    EXPECT_EQ(frames.live, 0);
    release = true;
    // Waits up to about 200 ms for the worker's completion to be posted. The Step after it then
    // delivers a result that no coroutine is waiting for, which must pass without an error.
    for (int i = 0; i < 100 && rt.dispatcher().PendingCount() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    rt.Step();
    EXPECT_FALSE(rt.log().ContainsAt(LogLevel::Error, "failed"));
}

}  // namespace
}  // namespace engine::testing
