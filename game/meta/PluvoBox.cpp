/*
 * Works out the arena box's fill from two stored counters and pays for a full one. Check tests the
 * fill and calls Get, which puts the prize and the counter changes into one DurableStep, commits
 * it, and then fires the event that makes the widgets read the counters again.
 */
#include "game/meta/PluvoBox.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "game/core/Defaults.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Prizes.h"
#include "game/core/Progression.h"
#include "game/core/UserMessages.h"
#include "game/economy/PrizeArgs.h"
#include "game/economy/PrizeQueue.h"
#include "game/front_end/CSceneManager.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/StepJournal.h"

namespace game {

// Games beyond a full box carry over. With a box of 100, 237 games and 1 box taken give 137;
// taking another leaves 37.
int PluvoBox::Val() {
    return ProgressionManager::Get(Progression::PLAYING_ONLINE) -
           ProgressionManager::Get(Progression::ONLINE_BOX_GOTTEN) * Defaults::ONLINE_BOX_MAX;
}

bool PluvoBox::IsEnoughForPrize() {
    return Val() >= Defaults::ONLINE_BOX_MAX;
}

// Changes no counter, despite its name; the boxes taken are counted in the step that Get commits.
void PluvoBox::IncrementPrizeGottenTimes() {
    Observer::VexaObserver::Fire(ObserverKey::PLUVO_BOX_UPDATE_UI);
}

void PluvoBoxPrizeManager::Inject(engine::Resolver& resolver) {
    sceneManager = engine::Ref<CSceneManager>(resolver.Resolve<CSceneManager>());
    prizeQueue = &resolver.Resolve<PrizeQueue>();
    journal = &resolver.Resolve<StepJournal>();
}

void PluvoBoxPrizeManager::Check() {
    if (PluvoBox::IsEnoughForPrize())
        Get();
}

// Doesn't look at the fill, so it must be reached through Check; taking a box that isn't full
// would make Val negative.
void PluvoBoxPrizeManager::Get() {
    PrizeArgs prize;
    prize.Type = std::string(ToString(PrizeType::Gold));
    prize.Value = Prizes::IN_PLUVO_BOX_PRIZE;
    prize.CustomMsg = std::string(UserMessages::PRIZE_FOR_PLUVO_BOX);
    // Captures the scene manager's Ref by value, so the action doesn't depend on this component
    // still being alive when the popup closes.
    prize.PostCloseAction = [manager = sceneManager] {
        if (CSceneManager* scenes = manager.Get())
            scenes->ReloadScene(false);
    };
    DurableStep step("arena box");
    step.AddToCounter(Progression::ONLINE_BOX_GOTTEN, 1);
    step.AddToCounter(Progression::DAILY_ONLINE_BOX_GOTTEN, 1);
    // The order matters: the step is committed only once the queue has accepted the prize. If
    // either fails, the widgets aren't told to refresh.
    if (!prizeQueue->EnqueueOrExecute(std::move(prize), step) ||
        !journal->Commit(std::move(step))) {
        engine::Log::Error("the arena box could not be stored; it was not taken");
        return;
    }
    // After the counters, so the widgets show the box as it is now.
    PluvoBox::IncrementPrizeGottenTimes();
}

}  // namespace game
