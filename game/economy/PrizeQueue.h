#pragma once

#include <deque>
#include <functional>
#include <string>

#include "game/economy/PrizeArgs.h"

namespace game {

class PrizeRepository;
class PrizeTemplate;

// Every reward the player is told about goes through here: one prize popup at
// a time, in the order granted, and a prize is credited only when its popup
// closes. A scene change does not clear it.
class PrizeQueue {
public:
    explicit PrizeQueue(PrizeRepository& prizeRepository) : prizeRepository_(&prizeRepository) {}

    void Grant(PrizeType type, std::string customMsg, int val,
               std::function<void()> PostClose = {});
    // Shows the prize now, or queues it while another is shown. A type that
    // no kind serves is dropped with a log line.
    void EnqueueOrExecute(PrizeArgs prize);
    // Credits the prize being shown, then shows the next one. The prize popups
    // call it when they close.
    void DoNextIfExist();

    // The kind of the prize being shown, or null.
    const PrizeTemplate* Current() const { return template_; }
    std::size_t Waiting() const { return _prizes.size(); }

private:
    struct Entry {
        PrizeTemplate* kind;
        PrizeArgs args;
    };

    void Show(PrizeTemplate& kind, PrizeArgs args);

    PrizeRepository* prizeRepository_;  // same container, for the run
    PrizeTemplate* template_ = nullptr;
    PrizeArgs current_;
    std::deque<Entry> _prizes;
    bool _isRunning = false;
};

}  // namespace game
