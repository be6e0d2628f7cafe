/*
 * Claiming a finished arena run gathers gold prizes, counter increases and the arena's reset in
 * one DurableStep, then commits it through the journal. The button builds a Prize from its
 * injected services for each click and passes it the two popups. Nothing takes effect in the
 * interface until the commit succeeds, so a failed claim leaves the popups open.
 */
#include "game/online_match/ArenaRunClaim.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/core/UserMessages.h"
#include "game/economy/PrizeQueue.h"
#include "game/meta/ArenaDetailWidgets.h"
#include "game/meta/ArenaProgressionNames.h"
#include "game/online_match/PopupArenaDetail.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/StepJournal.h"

namespace game {
namespace {

PrizeArgs Gold(int value, std::string_view caption) {
    PrizeArgs prize;
    prize.Type = std::string(ToString(PrizeType::Gold));
    prize.Value = value;
    prize.CustomMsg = std::string(caption);
    return prize;
}

}  // namespace

bool Prize::OnResetArena(PopupArenaDetail* popupArenaDetail, BasePopup* popupArena) {
    const int index = SelectedArenaIndex::Ins().Index;
    const auto arena = arenaRepository_->Get(index);
    const auto run = arenaRepository_->GetProgression(index);
    if (!arena || !run || !ArenaRunStatus::Of(*arena, *run).IsFinished()) {
        engine::Log::Warning("arena " + std::to_string(index) + " has no finished run to claim");
        return false;
    }
    DurableStep step("arena run claim");
    bool queued = true;
    // Gold for each win: 5 wins pay 5 * 8 = 40. With no wins no prize is queued, but the run is
    // still counted and reset.
    if (run->WinRate > 0) {
        queued &= prizeQueue_->EnqueueOrExecute(
            Gold(run->WinRate * kPrizePerWin, UserMessages::PRIZE_FOR_ARENA_EACH_LEVEL_PRIZE),
            step);
    }
    // The royal prize replaces the checkpoint prize. In an arena of 10 rounds with a checkpoint at
    // 5, 10 wins pay the royal prize, 7 the checkpoint prize and 3 neither.
    if (run->WinRate == arena->TotalRound) {
        queued &= prizeQueue_->EnqueueOrExecute(
            Gold(arena->RoyalPrize, UserMessages::PRIZE_FOR_ARENA_ROYAL_PRIZE), step);
    } else if (run->WinRate >= arena->CheckPoint) {
        queued &= prizeQueue_->EnqueueOrExecute(
            Gold(arena->CheckPointPrize, UserMessages::PRIZE_FOR_CHECKPOINT), step);
    }
    AddProgressions(step, *arena, *run);
    // Belongs to the same step as the prizes; stored apart, a run could be paid and still be open
    // to another claim.
    arenaRepository_->Reset(step, index);
    // If a prize could not be queued, Commit is not called and the step is dropped whole.
    if (!queued || !journal_->Commit(std::move(step))) {
        engine::Log::Error("the end of arena " + std::to_string(index) +
                           "'s run could not be stored; nothing was claimed");
        return false;
    }
    if (popupArenaDetail != nullptr)
        popupArenaDetail->CloseWithoutOpeningArenaPopup();
    if (popupArena != nullptr)
        popupArena->Close(true).Forget();
    return true;
}

void Prize::AddProgressions(DurableStep& step, const ArenaData& arena,
                            const ArenaProgress& progress) {
    using Names = ArenaProgressionNames;
    step.AddToCounter(Names::Of(Names::DailyDone, arena.Index), 1);
    step.AddToCounter(Names::Of(Names::Done, arena.Index), 1);
    // Decided by losses, not wins: with a MaxLoseRound of 3, a finished run with 2 losses counts
    // as won and one with 3 as lost.
    const bool won = progress.LoseRate < arena.MaxLoseRound;
    step.AddToCounter(Names::Of(won ? Names::DailyWin : Names::DailyLose, arena.Index), 1);
    step.AddToCounter(Names::Of(won ? Names::Win : Names::Lose, arena.Index), 1);
}

void BtnArenaReset::Inject(engine::Resolver& resolver) {
    // This override replaces the base one, so it has to pass the resolver on for BtnBase to get
    // its own services.
    BtnBase::Inject(resolver);
    prizeQueue = &resolver.Resolve<PrizeQueue>();
    journal = &resolver.Resolve<StepJournal>();
    arenaRepository = &resolver.Resolve<ArenaRepository>();
}

void BtnArenaReset::ClickAction() {
    Prize(*prizeQueue, *journal, *arenaRepository)
        .OnResetArena(popupArenaDetail.Get(), popupArena.Get());
}

}  // namespace game
