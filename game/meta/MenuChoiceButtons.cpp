#include "game/meta/MenuChoiceButtons.h"

#include "engine/di/Resolver.h"
#include "game/core/GameMode.h"
#include "game/core/OfflineGameMode.h"
#include "game/front_end/CSceneManager.h"

namespace game {

void BtnOpenPopupChooseSudokuOrWord::Act() {
    if (PopupChooseSudokuOrWord* popup = popupChooseSudokuOrWord.Get())
        popup->Open();
}

void BtnChooseOfflineGameMode::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    sceneManager = &resolver.Resolve<CSceneManager>();
}

void BtnChooseOfflineGameMode::ClickAction() {
    OfflineGameMode::Ins().GameMode = mode;
    GameMode::Ins().Mode = EGameModes::Offline;
    if (CSceneManager* manager = sceneManager.Get())
        manager->LoadScene(kMapScene, true);
}

}  // namespace game
