/*
 * Moves actions posted from other threads into the frame loop through one queue guarded by a
 * mutex. Enqueue stamps each action with the number of frames begun, BeginFrame raises that number
 * in PlatformEvents, and Drain later runs the entries with an older stamp. Close ends this for
 * good at quit.
 */
#include "engine/tasks/MainThreadDispatcher.h"

#include <limits>

#include <memory>
#include <vector>

#include "engine/runtime/Guard.h"
#include "engine/runtime/Runtime.h"

namespace engine {

MainThreadDispatcher& MainThreadDispatcher::Install(Runtime& runtime) {
    if (auto* existing = runtime.Services().TryGet<MainThreadDispatcher>())
        return *existing;
    auto& dispatcher = runtime.Services().Add(std::make_shared<MainThreadDispatcher>());
    runtime.AddPhaseHandler(FramePhase::PlatformEvents, [&dispatcher] { dispatcher.BeginFrame(); });
    runtime.AddPhaseHandler(FramePhase::Dispatch, [&dispatcher] { dispatcher.Drain(); });
    runtime.AddQuitHook([&dispatcher] { dispatcher.Close(); });
    // An action that is not due yet still needs another frame to begin, so a non-empty queue asks
    // for no idle time at all.
    runtime.AddIdleQuery([&dispatcher] {
        return dispatcher.PendingCount() > 0 ? 0.0 : std::numeric_limits<double>::infinity();
    });
    return dispatcher;
}

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    std::function<void()> wake;
    {
        std::lock_guard lock(mutex_);
        if (closed_)
            return;
        queue_.push_back({framesBegun_, std::move(action)});
        // Copied so that it runs after the lock is released; a handler that calls back into the
        // dispatcher would otherwise deadlock.
        wake = wake_;
    }
    if (wake)
        wake();
}

void MainThreadDispatcher::SetWakeHandler(std::function<void()> wake) {
    std::lock_guard lock(mutex_);
    wake_ = std::move(wake);
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadDispatcher::BeginFrame() {
    std::lock_guard lock(mutex_);
    ++framesBegun_;
}

void MainThreadDispatcher::Drain() {
    // Stamps never decrease along the queue, so what is due is a prefix. It is
    // taken out under the lock and run outside it, so actions may post more.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        // Posted at count 5, an action fails 5 < 5 in that frame's Dispatch and passes 5 < 6 in
        // the next.
        while (!queue_.empty() && queue_.front().frame < framesBegun_) {
            due.push_back(std::move(queue_.front().action));
            queue_.pop_front();
        }
    }
    for (auto& action : due)
        Guarded("dispatcher action", action);
}

void MainThreadDispatcher::Close() {
    // Declared outside the locked block, so captured objects are destroyed after unlocking and
    // their destructors may call Enqueue, which then returns early.
    std::deque<Pending> dropped;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        dropped.swap(queue_);
    }
}

}  // namespace engine
