#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <thread>

#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// Frame times are sums of deltas; without a little slack, thirty frames of
// 1/60 s would fall short of half a second.
constexpr double kTimeEpsilon = 1e-9;
// A frame's destructors may forget new tasks while the scheduler shuts down.
constexpr int kShutdownRounds = 8;

// Pictures and text blocks rasterise on the workers, side by side, while the
// frame that needs them is recorded; the main thread and the graphics driver
// keep cores of their own.
int WorkerThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u));
}

}  // namespace

// ---- Awaitables ----

bool detail::WaitNode::Suspend(std::coroutine_handle<> handle, TaskPromiseBase& promise) {
    handle_ = handle;
    promise_ = &promise;
    if (ShouldCancel()) {
        cancelled_ = true;
        return false;
    }
    try {
        if (Begin(scheduler_->Time()))
            return false;
    } catch (...) {
        failure_ = std::current_exception();
        return false;
    }
    // A chain let go of while it ran goes here, this node with it.
    if (promise.LeaveForGood())
        return true;
    scheduler_->Link(*this);
    return true;
}

void detail::WaitNode::ResumeNow() {
    Unlink();
    if (ShouldCancel())
        cancelled_ = true;
    TaskScheduler::Resume(*this);
}

bool DelayAwaitable::Begin(const FrameTime&) {
    deadline_ = scheduler_->Now(base_) + seconds_;
    return seconds_ <= 0;
}

bool DelayAwaitable::Ready(const FrameTime&) {
    return scheduler_->Now(base_) >= deadline_ - kTimeEpsilon;
}

double DelayAwaitable::SecondsLeft() const {
    const double left = std::max(deadline_ - scheduler_->Now(base_), 0.0);
    if (base_ == TimeBase::Real)
        return left;
    const double scale = scheduler_->Time().timeScale;
    return scale > 0 ? left / scale : std::numeric_limits<double>::infinity();
}

// ---- Scheduler ----

TaskScheduler::TaskScheduler(Runtime& runtime, std::shared_ptr<MainThreadDispatcher> dispatcher)
    : runtime_(runtime), dispatcher_(std::move(dispatcher)) {}

TaskScheduler::~TaskScheduler() {
    Shutdown();
    workers_.reset();
}

TaskScheduler& TaskScheduler::Install(Runtime& runtime) {
    ServiceRegistry& services = runtime.Services();
    if (auto* existing = services.TryGet<TaskScheduler>())
        return *existing;
    MainThreadDispatcher::Install(runtime);
    auto dispatcher = std::static_pointer_cast<MainThreadDispatcher>(
        services.TryGetShared(typeid(MainThreadDispatcher)));
    auto& scheduler = services.Add(std::make_shared<TaskScheduler>(runtime, std::move(dispatcher)));
    runtime.AddPhaseHandler(FramePhase::Tasks, [&scheduler] { scheduler.Tick(); });
    runtime.AddIdleQuery([&scheduler] { return scheduler.SecondsUntilDue(); });
    runtime.AddQuitHook([&scheduler] { scheduler.Shutdown(); });
    return scheduler;
}

const FrameTime& TaskScheduler::Time() const {
    return runtime_.Time();
}

double TaskScheduler::Now(TimeBase base) const {
    const FrameTime& time = runtime_.Time();
    return base == TimeBase::Scaled ? time.time : time.unscaledTime;
}

void TaskScheduler::Tick() {
    FireCancelTimers();
    const FrameTime& time = runtime_.Time();
    // Resuming may suspend new awaits (into waiting_) or destroy frames whose
    // nodes are in any of these lists; intrusive links make both safe.
    detail::WaitList current;
    detail::WaitList kept;
    current.Append(waiting_);
    ticking_ = true;
    while (detail::WaitNode* node = current.PopFront()) {
        if (node->ShouldCancel()) {
            node->cancelled_ = true;
        } else if (!Poll(*node, time)) {
            kept.PushBack(*node);
            continue;
        }
        Resume(*node);
    }
    ticking_ = false;
    kept.Append(waiting_);
    waiting_.Append(kept);
}

bool TaskScheduler::Poll(detail::WaitNode& node, const FrameTime& time) {
    try {
        return node.Ready(time);
    } catch (...) {
        node.failure_ = std::current_exception();
        return true;
    }
}

void TaskScheduler::Resume(detail::WaitNode& node) {
    // The node lives in the frame being resumed; it may be gone afterwards.
    const std::coroutine_handle<> handle = node.handle_;
    node.promise_->Enter();
    Guarded("resuming a task", [handle] { handle.resume(); });
}

void TaskScheduler::Shutdown() {
    assert(!ticking_ && "the scheduler cannot shut down from inside a task it resumed");
    cancelTimers_.clear();
    for (int round = 0; round < kShutdownRounds && !waiting_.Empty(); ++round) {
        std::vector<detail::TaskPromiseBase*> roots;
        while (detail::WaitNode* node = waiting_.PopFront()) {
            detail::TaskPromiseBase& root = node->promise_->Root();
            if (root.IsDetached())
                roots.push_back(&root);
        }
        std::sort(roots.begin(), roots.end());
        roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
        // Destroying a root destroys the tasks it awaits, and their awaits unlink.
        for (detail::TaskPromiseBase* root : roots)
            root->Release();
    }
    if (!waiting_.Empty()) {
        Log::Warning("Tasks kept starting while the scheduler shut down; the last ones are left");
        while (waiting_.PopFront() != nullptr) {
        }
    }
}

// ---- Cancellation timers ----

void TaskScheduler::AddCancelTimer(const std::shared_ptr<detail::CancellationState>& state,
                                   std::uint64_t generation, double seconds, TimeBase base) {
    cancelTimers_.push_back({state, generation, Now(base) + seconds, base});
}

void TaskScheduler::FireCancelTimers() {
    if (cancelTimers_.empty())
        return;
    std::vector<CancelTimer> timers;
    timers.swap(cancelTimers_);
    std::vector<CancelTimer> pending;
    for (CancelTimer& timer : timers) {
        const auto state = timer.state.lock();
        if (state == nullptr || state->cancelled || state->timerGeneration != timer.generation)
            continue;
        if (Now(timer.base) >= timer.deadline - kTimeEpsilon) {
            state->Cancel();
        } else {
            pending.push_back(std::move(timer));
        }
    }
    // Callbacks of the cancelled sources may have set new timers meanwhile.
    pending.insert(pending.end(), std::make_move_iterator(cancelTimers_.begin()),
                   std::make_move_iterator(cancelTimers_.end()));
    cancelTimers_ = std::move(pending);
}

double TaskScheduler::SecondsUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    waiting_.ForEach([&](const detail::WaitNode& node) {
        soonest = std::min(soonest, node.ShouldCancel() ? 0.0 : node.SecondsLeft());
    });
    const double scale = Time().timeScale;
    for (const CancelTimer& timer : cancelTimers_) {
        const double left = std::max(timer.deadline - Now(timer.base), 0.0);
        soonest = std::min(soonest, timer.base == TimeBase::Real ? left
                                    : scale > 0                  ? left / scale
                                                                 : soonest);
    }
    return soonest;
}

void TaskScheduler::SubmitBackground(std::function<void()> job) {
    if (!workers_)
        workers_ = std::make_unique<WorkerPool>(WorkerThreads());
    workers_->Submit(std::move(job));
}

}  // namespace engine
