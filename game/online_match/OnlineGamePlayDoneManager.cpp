/*
 * Turns the three possible endings of an online match into their effects, with the ended_ latch
 * deciding which one counts. Each ending goes through End and returns if that reports false. A
 * victory or defeat then announces the finish, advances the play counters, opens its panel and
 * records the result for the selected arena.
 */
#include "game/online_match/OnlineGamePlayDoneManager.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Progression.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/core/server/SubmitScoreToLeaderboard.h"
#include "game/economy/RateUsHistory.h"
#include "game/online_match/OnlineEndPopups.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/ProgressionManager.h"
#include "game/word_game/LineDrawer.h"

namespace game {

void OnlineGamePlayDoneManager::Inject(engine::Resolver& resolver) {
    popupOnlineVictory = resolver.ResolveLazy<PopupOnlineVictory>();
    popupOnlineDefeat = resolver.ResolveLazy<PopupOnlineDefeat>();
    rateUsHistory = &resolver.Resolve<RateUsHistory>();
    arenaRepository = &resolver.Resolve<ArenaRepository>();
    submitScoreToLeaderboard = &resolver.Resolve<SubmitScoreToLeaderboard>();
}

bool OnlineGamePlayDoneManager::End() {
    if (ended_) {
        engine::Log::Info("the match has already ended; a later ending changes nothing");
        return false;
    }
    // Set before any effect runs, so an ending raised again from within one, such as by an
    // observer of the finished event, is turned away.
    ended_ = true;
    // No more swipes once the match is decided.
    if (LineDrawer* lineDrawer = LineDrawer::Ins())
        lineDrawer->isAllowed = false;
    return true;
}

void OnlineGamePlayDoneManager::Victory() {
    // A repeated victory stops at the flag without logging; one that follows a defeat or forfeit
    // gets as far as End.
    if (isWon || !End())
        return;
    isWon = true;
    OnGameFinished();
    rateUsHistory->IncrementLevelCounter();
    popupOnlineVictory.Get().Open();
    arenaRepository->IncrementWinning(SelectedArenaIndex::Ins().Index);
    submitScoreToLeaderboard->Invoke().Forget();
}

void OnlineGamePlayDoneManager::Defeat() {
    if (isDefeated || !End())
        return;
    isDefeated = true;
    OnGameFinished();
    popupOnlineDefeat.Get().Open();
    arenaRepository->IncrementLosing(SelectedArenaIndex::Ins().Index);
}

void OnlineGamePlayDoneManager::Forfeit() {
    if (!End())
        return;
    // Neither isDefeated nor isWon changes here, so after a forfeit only IsEnded tells that the
    // match is over.
    popupOnlineDefeat.Get().Open();
}

void OnlineGamePlayDoneManager::OnGameFinished() {
    Observer::VexaObserver::Fire(ObserverKey::OnOnlinePlayFinished);
    ProgressionManager::IncrementOne(Progression::DAILY_PLAYING_ONLINE);
    ProgressionManager::IncrementOne(Progression::PLAYING_ONLINE);
}

}  // namespace game
