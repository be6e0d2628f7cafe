#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "game/word_game/GuessCounters.h"

namespace game {

class GemManager;
class LevelProgress;
class OfflineLevelLoader;
class PopupOfflineVictory;
class RateUsHistory;
class StepJournal;
class VexaSfx;
class ZubManager;

// The victory of an offline word level: the popup, the pacing, and on the
// newest level its prizes and the counters that make the next level the newest,
// stored as one durable step with the deletion of the reveal record.
class OfflineRightGuessCounter : public engine::Component,
                                 public engine::Injectable,
                                 public IOfflineRightGuessCounter {
public:
    // Called once by the grid when every cell is shown.
    void Victory() override;
    // Saves the reveal record.
    void Add();

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    void PayPrizes();
    void ClearLevelProgress();

    // Application-wide, alive for the run.
    VexaSfx* vexaSfx = nullptr;
    RateUsHistory* rateUsHistory = nullptr;
    ZubManager* zubManager = nullptr;
    GemManager* gemManager = nullptr;
    StepJournal* journal_ = nullptr;
    // The scene's victory popup, made only when a level is won.
    engine::Lazy<PopupOfflineVictory> popupOfflineVictory_;
    engine::Ref<LevelProgress> levelProgress;
    engine::Ref<OfflineLevelLoader> offlineLevelLoader;
};

}  // namespace game
