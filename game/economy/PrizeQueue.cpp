/*
 * Credits a reward first and shows it second. Grant and the one-argument EnqueueOrExecute both end
 * in the overload that takes a step, which adds the credit to the step and leaves the display to
 * its done callback. From there a prize is shown at once, or waits in the deque while _isRunning
 * is set. DoNextIfExist finishes the current prize and shows the oldest waiting one.
 */
#include "game/economy/PrizeQueue.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/runtime/Guard.h"
#include "game/economy/PrizeRepository.h"
#include "game/economy/PrizeTemplate.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/StepJournal.h"

namespace game {

bool PrizeQueue::Grant(PrizeType type, std::string customMsg, int val,
                       std::function<void()> PostClose) {
    return EnqueueOrExecute(
        PrizeArgs{std::string(ToString(type)), val, std::move(customMsg), std::move(PostClose)});
}

bool PrizeQueue::EnqueueOrExecute(PrizeArgs prize) {
    DurableStep step("prize " + prize.Type);
    // The && skips the commit when no kind matched, so an unknown type stores nothing.
    return EnqueueOrExecute(std::move(prize), step) && journal_->Commit(std::move(step));
}

bool PrizeQueue::EnqueueOrExecute(PrizeArgs prize, DurableStep& step) {
    PrizeTemplate* kind = prizeRepository_->GetByType(prize.Type);
    if (kind == nullptr) {
        engine::Log::Warning("PrizeQueue: no kind of prize shows '" + prize.Type +
                             "'; the prize is dropped");
        return false;
    }
    kind->Credit(step, prize);
    // Set after Credit but before the move into the callback, so the queued copy already counts as
    // paid when GrantPrize gets it.
    prize.Credited = true;
    step.OnDone(
        [this, kind, prize = std::move(prize)]() mutable { Enqueue(*kind, std::move(prize)); });
    return true;
}

void PrizeQueue::Enqueue(PrizeTemplate& kind, PrizeArgs prize) {
    if (_isRunning) {
        _prizes.push_back({&kind, std::move(prize)});
        return;
    }
    Show(kind, std::move(prize));
}

void PrizeQueue::DoNextIfExist() {
    if (template_ == nullptr)
        return;
    PrizeTemplate& granted = *template_;
    // The kind is shared and its Args are public, so they are restored from current_ in case
    // another use of the popup changed them.
    granted.Args = current_;
    // A failing after-close action must not leave the queue stuck.
    engine::Guarded("Granting a prize", [&granted] { granted.GrantPrize(); });
    // Cleared only after GrantPrize: a prize enqueued by the after-close action joins the back of
    // the deque instead of opening ahead of those waiting.
    _isRunning = false;
    if (!_prizes.empty()) {
        Entry next = std::move(_prizes.front());
        _prizes.pop_front();
        Show(*next.kind, std::move(next.args));
        return;
    }
    template_ = nullptr;
}

void PrizeQueue::Show(PrizeTemplate& kind, PrizeArgs args) {
    template_ = &kind;
    current_ = args;
    _isRunning = true;
    kind.Args = std::move(args);
    kind.OpenDialog();
}

}  // namespace game
