/*
 * Moves on to the next offline level by reloading the scene, with the level id raised in between
 * by an unload event. A press may first be spent on the rate-us popup, and that press does not use
 * up the button.
 */
#include "game/word_game/BtnNextLevel.h"

#include <string>

#include "engine/di/Resolver.h"
#include "game/core/Events/VexaObserver.h"
#include "game/core/OfflineGameMode.h"
#include "game/economy/RateUsHistory.h"
#include "game/front_end/CSceneManager.h"
#include "game/persistence/SelectedOfflineLevel.h"

namespace game {

void BtnNextLevel::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    sceneManager = &resolver.Resolve<CSceneManager>();
    rateUsHistory = &resolver.Resolve<RateUsHistory>();
}

void BtnNextLevel::AdvanceLevel() {
    SelectedOfflineLevel::Id() += 1;
}

void BtnNextLevel::ClickAction() {
    // Level 21 is the first that can ask; at 20 or below Show is not even called. When it does
    // show, isAllowed stays true, so the next press can still advance.
    if (SelectedOfflineLevel::Id() > kRateUsFromLevel && rateUsHistory->Show())
        return;
    if (!isAllowed)
        return;
    isAllowed = false;
    // Static and once only: it must outlive this scene, whose unload it waits for.
    Events::VexaObserver::OnSceneUnload(OfflineGameMode::Ins().GetSceneName(),
                                        EventHandler(&BtnNextLevel::AdvanceLevel), kAdvanceDelay,
                                        true);
    sceneManager->ReloadScene(true);
}

}  // namespace game
