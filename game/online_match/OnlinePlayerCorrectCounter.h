#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"
#include "game/online_match/OpponentProgress.h"
#include "game/word_game/GuessCounters.h"

namespace engine {
class TaskScheduler;
}

namespace game {

class BotManager;
class LeaveMatchAndCloseSocket;
class OnlineGamePlayDoneManager;
class OnlineLevelLoader;
class PopupOnlineSuggestion;
class SendProgress;

// Both sides' counts of completed answers in this match: the player's, sent to
// the opponent as it grows, and the opponent's as it arrives.
class OnlinePlayerCorrectCounter : public engine::Component,
                                   public engine::Injectable,
                                   public IOnlinePlayerCorrectCounter {
public:
    // The socket is left this long after a victory, so the last count reaches the opponent.
    static constexpr double kLeaveAfterVictorySeconds = 3;

    int counter = 0;

    int AnswersLength() const { return _answersLength; }
    bool IsWon() const { return _answersLength > 0 && counter >= _answersLength; }
    bool IsOpponentWon() const { return opponentProgress.IsComplete(); }
    const OpponentProgress& Opponent() const { return opponentProgress; }

    // The grid: one more answer complete.
    void Increment() override;
    // The grid: every cell shown.
    void Victory() override;
    // The opponent's count, on the main thread. False when it was ignored (the
    // level not set up yet, or no higher than the last).
    bool SetOpponentProgression(int progress);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void Initialize();

    int _answersLength = 0;
    OpponentProgress opponentProgress;
    // The scene's.
    engine::Lazy<OnlineGamePlayDoneManager> onlineGamePlayDoneManager;
    engine::Lazy<PopupOnlineSuggestion> popupOnlineSuggestion;
    engine::Lazy<OnlineLevelLoader> onlineLevelLoader;
    // Application-wide, alive for the run.
    SendProgress* sendProgress = nullptr;
    LeaveMatchAndCloseSocket* leaveMatchAndCloseSocket = nullptr;
    BotManager* botManager = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
