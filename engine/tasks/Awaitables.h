#pragma once

#include <cstdint>
#include <functional>

#include "engine/tasks/TimeBase.h"
#include "engine/tasks/WaitNode.h"

namespace engine {

// The scheduler's awaitables. Each is made by a TaskScheduler method and
// awaited at once: co_await scheduler.NextFrame(). An await whose token is
// already cancelled, or whose task's object is gone, throws at once; one
// cancelled while suspended throws OperationCanceledException at the next
// Tasks phase.

// Resumes in the Tasks phase once the frame count has grown by count.
class FrameAwaitable final : public detail::WaitNode {
public:
    FrameAwaitable(TaskScheduler& scheduler, std::int64_t count)
        : WaitNode(scheduler, {}), count_(count) {}
    using WaitNode::await_ready;
    using WaitNode::await_resume;
    using WaitNode::await_suspend;

private:
    bool Begin(const FrameTime& time) override {
        target_ = time.frameCount + count_;
        return count_ <= 0;
    }
    bool Ready(const FrameTime& time) override { return time.frameCount >= target_; }

    std::int64_t count_;
    std::int64_t target_ = 0;
};

// Resumes in the first frame whose scaled (or real) time reaches the start
// plus the duration. A duration of zero or less does not suspend.
class DelayAwaitable final : public detail::WaitNode {
public:
    DelayAwaitable(TaskScheduler& scheduler, double seconds, CancellationToken token, TimeBase base)
        : WaitNode(scheduler, std::move(token)), seconds_(seconds), base_(base) {}
    using WaitNode::await_ready;
    using WaitNode::await_resume;
    using WaitNode::await_suspend;

private:
    bool Begin(const FrameTime& time) override;
    bool Ready(const FrameTime& time) override;
    double SecondsLeft() const override;

    double seconds_;
    TimeBase base_;
    double deadline_ = 0;
};

// Resumes once the predicate reads as wanted; checked when the await begins,
// then once per Tasks phase. A predicate that throws ends the await with it.
class ConditionAwaitable final : public detail::WaitNode {
public:
    ConditionAwaitable(TaskScheduler& scheduler, std::function<bool()> predicate, bool wanted,
                       CancellationToken token)
        : WaitNode(scheduler, std::move(token)),
          predicate_(std::move(predicate)),
          wanted_(wanted) {}
    using WaitNode::await_ready;
    using WaitNode::await_resume;
    using WaitNode::await_suspend;

private:
    bool Begin(const FrameTime&) override { return predicate_() == wanted_; }
    bool Ready(const FrameTime&) override { return predicate_() == wanted_; }

    std::function<bool()> predicate_;
    bool wanted_;
};

}  // namespace engine
