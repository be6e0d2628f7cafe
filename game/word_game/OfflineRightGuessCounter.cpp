#include "game/word_game/OfflineRightGuessCounter.h"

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
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/SelectedOfflineLevel.h"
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
    levelProgress = engine::Ref<LevelProgress>(resolver.Resolve<LevelProgress>());
    offlineLevelLoader = engine::Ref<OfflineLevelLoader>(resolver.Resolve<OfflineLevelLoader>());
    popupOfflineVictory_ = resolver.ResolveLazy<PopupOfflineVictory>();
}

void OfflineRightGuessCounter::Add() {
    if (LevelProgress* progress = levelProgress.Get())
        progress->SaveLevelProgress();
}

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
    if (LevelProgress* progress = levelProgress.Get())
        progress->ClearLevelProgress();
    popupOfflineVictory_.Get().Open();
    if (LineDrawer* lineDrawer = LineDrawer::Ins())
        lineDrawer->isAllowed = false;
    rateUsHistory->IncrementLevelCounter();
    if (!SelectedOfflineLevel::IsLastLevelSelected())
        return;
    PayPrizes();
}

void OfflineRightGuessCounter::PayPrizes() {
    if (SelectedOfflineLevel::Id() % OfflineVictoryPrize::kSeasonEvery == 0) {
        const auto [zub, gem] = OfflineVictoryPrize::GetSeasonPrize();
        zubManager->Add(zub);
        gemManager->Add(gem);
        gemManager->UpdateHud();
    }
    zubManager->Add(Configs::OFFLINE_LEVEL_GOLD_PRIZE);
    zubManager->UpdateHud();
    XpManager::Ins().Add(Configs::OFFLINE_LEVEL_XP_PRIZE);
    ProgressionManager::IncrementOne(Progression::PLAYING_OFFLINE);
    ProgressionManager::IncrementOne(Progression::DAILY_PLAYING_OFFLINE);
}

}  // namespace game
