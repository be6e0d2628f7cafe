#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"

namespace game {

class ArenaRepository;
class PopupOnlineDefeat;
class PopupOnlineVictory;
class RateUsHistory;
class SubmitScoreToLeaderboard;

// The end of an online match. A match ends once: the first of a victory, a
// defeat or a forfeit holds, and what comes after it (the opponent's last
// answer arriving after our victory, the bot finishing after the player won)
// changes nothing, so the counters and the arena's run move once.
class OnlineGamePlayDoneManager : public engine::Component, public engine::Injectable {
public:
    bool isWon = false;
    bool isDefeated = false;

    // The player completed the grid (or the opponent left and the player took the win).
    void Victory();
    // The opponent completed the grid first (or the player lost the connection).
    void Defeat();
    // Away too long: the defeat is shown and the match is over, but nothing is recorded.
    void Forfeit();
    bool IsEnded() const { return ended_; }

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    // False when the match has already ended.
    bool End();
    void OnGameFinished();

    bool ended_ = false;
    // The scene's popups, made only when the match ends.
    engine::Lazy<PopupOnlineVictory> popupOnlineVictory;
    engine::Lazy<PopupOnlineDefeat> popupOnlineDefeat;
    // Application-wide, alive for the run.
    RateUsHistory* rateUsHistory = nullptr;
    ArenaRepository* arenaRepository = nullptr;
    SubmitScoreToLeaderboard* submitScoreToLeaderboard = nullptr;
};

}  // namespace game
