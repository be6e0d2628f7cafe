/*
 * Edits the state that a handle shares with the manager, so chained setters reach the tween
 * without a lookup. The manager reads the delay only until the tween starts, the other options at
 * each tick. Kill marks the state as ended or carries out the ending on the spot, and the manager
 * drops it from its list later.
 */
#include "engine/tween/Tween.h"

#include "engine/runtime/Guard.h"
#include "engine/tween/TweenState.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        state_->loops = loops;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (state_) state_->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete.push_back(std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    if (!state_ || state_->Finished()) return;
    if (complete && !state_->TargetGone()) {
        // Killed before its first step, the tween has no apply yet, so begin must supply it.
        if (!state_->started) state_->apply = state_->begin();
        state_->started = true;
        // An even count of Yoyo loops ends where it began: 2 loops finish at progress 0, 3 at 1.
        const bool reversed = state_->loopType == LoopType::Yoyo && state_->loops > 0 && state_->loops % 2 == 0;
        state_->apply(reversed ? 0.0f : 1.0f);
        state_->complete = true;
        for (auto& callback : state_->onComplete) Guarded("tween completion", callback);
        return;
    }
    state_->killed = true;
}

bool Tween::IsActive() const { return state_ && !state_->Finished(); }
bool Tween::IsComplete() const { return state_ && state_->complete; }
float Tween::Duration() const { return state_ ? state_->duration : 0; }

}  // namespace engine
