#pragma once

#include <deque>
#include <functional>
#include <string>

#include "game/economy/PrizeArgs.h"

namespace game {

class DurableStep;
class PrizeRepository;
class PrizeTemplate;
class StepJournal;

// Every reward the player is told about goes through here: one prize popup at
// a time, in the order granted. A scene change does not clear it.
//
// A prize is credited when it is granted, as a durable step (with whatever else
// the granting action stores), so a process that dies while its popup is shown
// keeps it; the balance is announced when the popup closes.
class PrizeQueue {
public:
    PrizeQueue(PrizeRepository& prizeRepository, StepJournal& journal)
        : prizeRepository_(&prizeRepository), journal_(&journal) {}

    bool Grant(PrizeType type, std::string customMsg, int val,
               std::function<void()> PostClose = {});
    // Credits the prize, then shows it now or queues it while another is shown.
    // False, with a log line, when no kind serves its type or it could not be
    // stored; then nothing is credited or shown.
    bool EnqueueOrExecute(PrizeArgs prize);
    // The same as a part of a step the caller commits: credited with it, and
    // shown once it holds.
    bool EnqueueOrExecute(PrizeArgs prize, DurableStep& step);
    // Announces the prize being shown (credits it, if it was not), then shows the
    // next one. The prize popups call it when they close.
    void DoNextIfExist();

    // The kind of the prize being shown, or null.
    const PrizeTemplate* Current() const { return template_; }
    std::size_t Waiting() const { return _prizes.size(); }

private:
    struct Entry {
        PrizeTemplate* kind;
        PrizeArgs args;
    };

    void Enqueue(PrizeTemplate& kind, PrizeArgs prize);
    void Show(PrizeTemplate& kind, PrizeArgs args);

    PrizeRepository* prizeRepository_;  // same container, for the run
    StepJournal* journal_;              // same container, for the run
    PrizeTemplate* template_ = nullptr;
    PrizeArgs current_;
    std::deque<Entry> _prizes;
    bool _isRunning = false;
};

}  // namespace game
