#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace game {

class ArenaRepository;
class BasePopup;
class DurableStep;
class PopupArenaDetail;
class PrizeQueue;
class StepJournal;
struct ArenaData;
struct ArenaProgress;

// The end of the chosen arena's run: its prizes, its counters and the arena
// freed for a new purchase, stored as one step; then the arena's popups close.
class Prize {
public:
    static constexpr int kPrizePerWin = 8;

    // All live for the run.
    Prize(PrizeQueue& prizeQueue, StepJournal& journal, ArenaRepository& arenaRepository)
        : prizeQueue_(&prizeQueue), journal_(&journal), arenaRepository_(&arenaRepository) {}

    // False, changing nothing, when the run is not over (so a second claim
    // finds nothing to claim) or the step could not be stored.
    bool OnResetArena(PopupArenaDetail* popupArenaDetail, BasePopup* popupArena);
    static void AddProgressions(DurableStep& step, const ArenaData& arena,
                                const ArenaProgress& progress);

private:
    PrizeQueue* prizeQueue_;
    StepJournal* journal_;
    ArenaRepository* arenaRepository_;
};

// The arena detail's claim-and-exit button.
class BtnArenaReset : public BtnBase {
public:
    // Scene data.
    engine::Ref<PopupArenaDetail> popupArenaDetail;
    engine::Ref<BasePopup> popupArena;  // the arena list; empty until the menu has one

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    PrizeQueue* prizeQueue = nullptr;  // application-wide
    StepJournal* journal = nullptr;
    ArenaRepository* arenaRepository = nullptr;
};

}  // namespace game
