/*
 * Carries one cancellation from a source to the callbacks registered on its tokens. Source and
 * tokens share one state, which registrations hold only weakly. Cancelling sets the flag once,
 * then runs the callbacks in the order registered; a linked source follows others through such
 * callbacks.
 */
#include "engine/tasks/CancellationToken.h"

#include <algorithm>

#include "engine/runtime/Guard.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {

void CancellationRegistration::Reset() {
    if (id_ == 0)
        return;
    if (const auto state = state_.lock()) {
        auto& callbacks = state->callbacks;
        const auto it = std::find_if(callbacks.begin(), callbacks.end(),
                                     [this](const auto& entry) { return entry.first == id_; });
        // The entry is already gone once Cancel has taken the callbacks out.
        if (it != callbacks.end())
            callbacks.erase(it);
    }
    state_.reset();
    id_ = 0;
}

void detail::CancellationState::Cancel() {
    // Only the first call passes, so a callback that cancels again returns here.
    if (cancelled.exchange(true, std::memory_order_acq_rel))
        return;
    // Taken out first: a callback may register or unregister others.
    auto pending = std::move(callbacks);
    callbacks.clear();
    for (auto& [id, callback] : pending)
        Guarded("cancellation callback", callback);
    links.clear();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (state_ == nullptr)
        return {};
    if (IsCancellationRequested()) {
        Guarded("cancellation callback", callback);
        return {};
    }
    const std::uint64_t id = state_->nextCallbackId++;
    state_->callbacks.emplace_back(id, std::move(callback));
    return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(
    std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource linked;
    const std::weak_ptr<detail::CancellationState> weak = linked.state_;
    for (const CancellationToken& token : tokens) {
        if (linked.IsCancellationRequested())
            break;
        // Held weakly, so a long-lived token does not keep the linked state alive. A token already
        // cancelled runs this at once, and the loop then stops.
        auto registration = token.Register([weak] {
            if (const auto state = weak.lock())
                state->Cancel();
        });
        linked.state_->links.push_back(std::move(registration));
    }
    return linked;
}

void CancellationTokenSource::Cancel() {
    if (state_ != nullptr)
        state_->Cancel();
}

void CancellationTokenSource::CancelAfter(TaskScheduler& scheduler, double seconds, TimeBase base) {
    if (state_ == nullptr || state_->cancelled)
        return;
    // Raised even when cancelling at once, which makes any earlier timer stale.
    const std::uint64_t generation = ++state_->timerGeneration;
    if (seconds <= 0) {
        Cancel();
        return;
    }
    scheduler.AddCancelTimer(state_, generation, seconds, base);
}

}  // namespace engine
