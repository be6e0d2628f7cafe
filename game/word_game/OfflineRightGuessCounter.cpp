/*
 * Handles the moment an offline word level is completed. Victory refuses a level that is not
 * playable, then plays the win sound, opens the popup, stops the line drawer and counts the level.
 * A replayed level ends there, while the newest one goes on to PayPrizes, which gathers the
 * prizes, the counters and the deletion of the reveal record in one DurableStep and commits it
 * through the journal. The popup has to open before that commit, because its prize view asks
 * whether the level is still the newest.
 */
#include "game/word_game/OfflineRightGuessCounter.h"

#include <string>

#include "engine/di/Container.h"
#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "game/core/Configs.h"
#include "game/core/ESfxKey.h"
#include "game/core/Progression.h"
#include "game/economy/GemManager.h"
#include "game/economy/RateUsHistory.h"
#include "game/economy/XpManager.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "game/persistence/StepJournal.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/LineDrawer.h"
#include "game/word_game/OfflineLevelLoader.h"
#include "game/word_game/OfflineVictoryPrize.h"
#include "game/word_game/PopupOfflineVictory.h"

namespace game {

void OfflineRightGuessCounter::Inject(engine::Resolver& resolver) {
    vexaSfx = &resolver.Resolve<VexaSfx>();
    rateUsHistory = &resolver.Resolve<RateUsHistory>();
    zubManager = &resolver.Resolve<ZubManager>();
    gemManager = &resolver.Resolve<GemManager>();
    journal_ = &resolver.Resolve<StepJournal>();
    // The loader and the progress are held through Ref and can be gone by the time they are used,
    // so each use checks Get() for null first.
    levelProgress = engine::Ref<LevelProgress>(resolver.Resolve<LevelProgress>());
    offlineLevelLoader = engine::Ref<OfflineLevelLoader>(resolver.Resolve<OfflineLevelLoader>());
    popupOfflineVictory_ = resolver.ResolveLazy<PopupOfflineVictory>();
}

void OfflineRightGuessCounter::Add() {
    if (LevelProgress* progress = levelProgress.Get())
        progress->SaveLevelProgress();
}

// The order matters: the newest flag is read once, before PayPrizes can move the progression
// counter that it depends on.
void OfflineRightGuessCounter::Victory() {
    // A grid with no cells is "complete" from its first frame; that is a level
    // that could not be loaded, never a win.
    if (OfflineLevelLoader* loader = offlineLevelLoader.Get();
        loader == nullptr || !loader->IsPlayable()) {
        engine::Log::Error(
            "a victory was asked for a level that was never loaded; nothing is paid");
        return;
    }
    vexaSfx->Play(ESfxKey::Win);
    // On the newest level the record goes with the prizes, in one step.
    const bool newest = SelectedOfflineLevel::IsLastLevelSelected();
    // A replay has no durable step to carry the deletion, so its record is cleared at once.
    if (!newest)
        ClearLevelProgress();
    // The first Get() of the lazy reference happens here, after the playable check, so a refused
    // victory never asks for the popup.
    popupOfflineVictory_.Get().Open();
    if (LineDrawer* lineDrawer = LineDrawer::Ins())
        lineDrawer->isAllowed = false;
    rateUsHistory->IncrementLevelCounter();
    // Replays count for the rate-us pacing above but earn no prizes and advance no counters.
    if (!newest)
        return;
    PayPrizes();
}

void OfflineRightGuessCounter::ClearLevelProgress() {
    if (LevelProgress* progress = levelProgress.Get())
        progress->ClearLevelProgress();
}

void OfflineRightGuessCounter::PayPrizes() {
    DurableStep step("offline word win");
    // This overload adds the deletion to the step instead of doing it now, so the record stays
    // until the commit.
    if (const LevelProgress* progress = levelProgress.Get())
        progress->ClearLevelProgress(step);
    // Level 100 gives 100 % 50 == 0 and gets the season prize on top of the ordinary one; level
    // 101 gets only the ordinary one.
    const bool season = SelectedOfflineLevel::Id() % OfflineVictoryPrize::kSeasonEvery == 0;
    if (season) {
        const auto [zub, gem] = OfflineVictoryPrize::GetSeasonPrize();
        zubManager->Add(step, zub);
        gemManager->Add(step, gem);
    }
    zubManager->Add(step, Configs::OFFLINE_LEVEL_GOLD_PRIZE);
    step.AddToCounter(Progression::PLAYING_OFFLINE, 1);
    step.AddToCounter(Progression::DAILY_PLAYING_OFFLINE, 1);
    // XP is not written as part of the step; it is added by the step's completion callback.
    step.OnDone([] { XpManager::Ins().Add(Configs::OFFLINE_LEVEL_XP_PRIZE); });
    // The step is moved into the journal and must not be used after this call.
    if (!journal_->Commit(std::move(step))) {
        // Not paid: the level stays the newest, so the player can win it again.
        engine::Log::Error("the win of level " + std::to_string(SelectedOfflineLevel::Id()) +
                           " could not be stored; nothing is paid");
        // The failed step carried the record's deletion, so the record is cleared separately here.
        ClearLevelProgress();
        return;
    }
    // Gems change only with a season prize, so their display is refreshed only then.
    if (season)
        gemManager->UpdateHud();
    zubManager->UpdateHud();
}

}  // namespace game
