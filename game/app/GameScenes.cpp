#include "game/app/GameScenes.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/runtime/Runtime.h"
#include "game/app/SplashScreen.h"
#include "game/game_server/BanScene.h"
#include "game/meta/MapScene.h"
#include "game/sudoku/OfflineSudokuGameplayScene.h"
#include "game/word_game/OfflineGameplayScene.h"

namespace game {

void RegisterGameScenes(engine::Runtime& runtime) {
    engine::TemplateRegistry& templates = runtime.Services().Get<engine::TemplateRegistry>();
    MapScene::RegisterTemplates(runtime, templates);
    OfflineSudokuGameplayScene::RegisterTemplates(templates);
    OfflineGameplayScene::RegisterTemplates(templates);

    SplashScreen::Register(runtime);
    MapScene::Register(runtime);
    OfflineGameplayScene::Register(runtime);
    OfflineSudokuGameplayScene::Register(runtime);
    BanScene::Register(runtime);
}

}  // namespace game
