/*
 * Turns a press on the exit button into a scene change back to the main menu, unless the rate-us
 * offer takes the press first.
 */
#include "game/online_match/BtnExitOnlineGame.h"

#include "engine/di/Resolver.h"
#include "game/core/ESceneNames.h"
#include "game/economy/RateUsHistory.h"
#include "game/front_end/CSceneManager.h"
#include "game/online_match/MainMenuCheck.h"

namespace game {

void BtnExitOnlineGame::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    sceneManager = engine::Ref<CSceneManager>(resolver.Resolve<CSceneManager>());
    rateUsHistory = &resolver.Resolve<RateUsHistory>();
}

void BtnExitOnlineGame::ClickAction() {
    // When Show() returns true the press ends here and no scene loads; with isWinPopup false,
    // Show() is not called at all.
    if (isWinPopup && rateUsHistory->Show())
        return;
    if (CSceneManager* manager = sceneManager.Get())
        manager->LoadScene(ESceneNames::MainMenu, true);
    MainMenuCheck::ShouldLoadArena();
}

}  // namespace game
