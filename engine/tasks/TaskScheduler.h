#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/platform/BackgroundWork.h"
#include "engine/runtime/FrameTime.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TimeBase.h"
#include "engine/tasks/WaitNode.h"
#include "engine/tasks/WorkerPool.h"

namespace engine {

class Runtime;

template <class F>
class BackgroundAwaitable;

// Resumes suspended tasks on the main thread, in the Tasks phase of the frame
// (after Update): frame counts, delays on scaled or real time, polled
// conditions, cancellation. Each resumption runs inside the exception boundary.
//
// It owns what is suspended on it: on quit, and when it is destroyed, every
// forgotten task still waiting is destroyed without being resumed (its locals
// unwind); tasks that someone still holds stay for their holder to destroy.
class TaskScheduler {
public:
    TaskScheduler(Runtime& runtime, std::shared_ptr<MainThreadDispatcher> dispatcher);
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Creates the scheduler (and the dispatcher if missing), registers it as an
    // engine service and joins the Tasks phase and quit; returns the existing
    // one when already installed.
    static TaskScheduler& Install(Runtime& runtime);

    // Suspended in frame N: resumes in the Tasks phase of frame N + 1.
    [[nodiscard]] FrameAwaitable NextFrame() { return FrameAwaitable(*this, 1); }
    // In the Tasks phase of frame N + count; zero does not suspend.
    [[nodiscard]] FrameAwaitable Frames(int count) { return FrameAwaitable(*this, count); }
    // In the first frame whose time (scaled or real) is at least the start plus seconds.
    [[nodiscard]] DelayAwaitable Delay(double seconds, CancellationToken token = {},
                                       TimeBase base = TimeBase::Scaled) {
        return DelayAwaitable(*this, seconds, std::move(token), base);
    }
    [[nodiscard]] DelayAwaitable Delay(double seconds, TimeBase base) {
        return DelayAwaitable(*this, seconds, {}, base);
    }
    // Polled once per frame, and once when the await begins.
    [[nodiscard]] ConditionAwaitable WaitUntil(std::function<bool()> predicate,
                                               CancellationToken token = {}) {
        return ConditionAwaitable(*this, std::move(predicate), true, std::move(token));
    }
    [[nodiscard]] ConditionAwaitable WaitWhile(std::function<bool()> predicate,
                                               CancellationToken token = {}) {
        return ConditionAwaitable(*this, std::move(predicate), false, std::move(token));
    }

    // Runs work on a worker thread and resumes on the main thread, through the
    // dispatcher, with its result or its exception. The work must not touch
    // game state; it is not cancelled, but a bound task whose object is gone
    // does not resume with its result. The first call starts the workers.
    template <class F>
    Task<std::invoke_result_t<F&>> RunInBackground(F work) {
        co_return co_await BackgroundAwaitable<F>(*this, std::move(work));
    }
    // Runs a job on a worker thread, with nothing to resume: the job must not
    // touch game state, and one not started when the scheduler goes is dropped.
    void RunOnWorker(std::function<void()> job) { SubmitBackground(std::move(job)); }
    // RunOnWorker, for those that are handed where to run their jobs.
    BackgroundWork Workers() {
        return [this](std::function<void()> job) { RunOnWorker(std::move(job)); };
    }

    // The Tasks phase: fires due CancelAfter timers, then resumes what is due,
    // in the order it suspended. What suspends meanwhile waits for a later frame.
    void Tick();
    // Destroys the forgotten tasks still waiting and lets go of the others.
    void Shutdown();

    double Now(TimeBase base) const;
    const FrameTime& Time() const;
    // Real seconds until some waiting task may resume: 0 when one waits on
    // frames or polls a condition, infinity when none waits on time.
    double SecondsUntilDue() const;

private:
    template <class F>
    friend class BackgroundAwaitable;
    friend class detail::WaitNode;
    friend class CancellationTokenSource;

    struct CancelTimer {
        std::weak_ptr<detail::CancellationState> state;
        std::uint64_t generation;
        double deadline;
        TimeBase base;
    };

    void Link(detail::WaitNode& node) { waiting_.PushBack(node); }
    static bool Poll(detail::WaitNode& node, const FrameTime& time);
    static void Resume(detail::WaitNode& node);
    void FireCancelTimers();
    void AddCancelTimer(const std::shared_ptr<detail::CancellationState>& state,
                        std::uint64_t generation, double seconds, TimeBase base);
    void SubmitBackground(std::function<void()> job);

    Runtime& runtime_;
    std::shared_ptr<MainThreadDispatcher> dispatcher_;  // outlives the workers that post to it
    detail::WaitList waiting_;
    std::vector<CancelTimer> cancelTimers_;
    bool ticking_ = false;
    std::unique_ptr<WorkerPool> workers_;  // started on first use
};

// What RunInBackground awaits. The state is shared with the job, which may
// outlive the awaiting frame; the job never touches the frame itself.
template <class F>
class BackgroundAwaitable final : public detail::WaitNode {
public:
    using Result = std::invoke_result_t<F&>;

    BackgroundAwaitable(TaskScheduler& scheduler, F work)
        : WaitNode(scheduler, {}), state_(std::make_shared<State>(std::move(work))) {}
    ~BackgroundAwaitable() override { state_->waiter = nullptr; }

    using WaitNode::await_ready;
    using WaitNode::await_suspend;
    Result await_resume() {
        WaitNode::await_resume();
        if (state_->error)
            std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<Result>)
            return std::move(*state_->value);
    }

private:
    using Stored = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
    struct State {
        explicit State(F w) : work(std::move(w)) {}
        F work;
        std::optional<Stored> value;
        std::exception_ptr error;
        BackgroundAwaitable* waiter = nullptr;  // main thread only; null once the frame is gone
    };

    bool Begin(const FrameTime&) override {
        state_->waiter = this;
        MainThreadDispatcher* dispatcher = scheduler_->dispatcher_.get();
        scheduler_->SubmitBackground([state = state_, dispatcher] {
            try {
                if constexpr (std::is_void_v<Result>) {
                    state->work();
                    state->value.emplace();
                } else {
                    state->value.emplace(state->work());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            dispatcher->Enqueue([state] {
                if (state->waiter != nullptr)
                    state->waiter->ResumeNow();
            });
        });
        return false;
    }
    // Only the dispatcher resumes it, or a cancellation.
    bool Ready(const FrameTime&) override { return false; }
    double SecondsLeft() const override { return std::numeric_limits<double>::infinity(); }

    std::shared_ptr<State> state_;
};

}  // namespace engine
