/*
 * Fills two things the runtime draws on later: the template registry, from which objects are made
 * during play, and the set of scenes that can be loaded by name. Each scene class supplies its own
 * entries through static functions, so this code decides only who takes part and in what order.
 * The main menu is registered first and extended afterwards by the online match menu.
 */
#include "game/app/GameScenes.h"

#include <string>

#include "engine/assets/TemplateRegistry.h"
#include "engine/runtime/Runtime.h"
#include "game/app/SplashScreen.h"
#include "game/core/ESceneNames.h"
#include "game/game_server/BanScene.h"
#include "game/meta/LoadScreenScene.h"
#include "game/meta/MainMenuScene.h"
#include "game/meta/MapScene.h"
#include "game/meta/ProfileScene.h"
#include "game/online_match/OnlineGameplayScene.h"
#include "game/online_match/OnlineMatchMenu.h"
#include "game/sudoku/OfflineSudokuGameplayScene.h"
#include "game/word_game/OfflineGameplayScene.h"

namespace game {

void RegisterGameScenes(engine::Runtime& runtime) {
    engine::TemplateRegistry& templates = runtime.Services().Get<engine::TemplateRegistry>();
    // The map is handed the runtime as well as the registry; the other four need the registry
    // alone.
    MapScene::RegisterTemplates(runtime, templates);
    OfflineSudokuGameplayScene::RegisterTemplates(templates);
    OfflineGameplayScene::RegisterTemplates(templates);
    MainMenuScene::RegisterTemplates(templates);
    ProfileScene::RegisterTemplates(templates);

    SplashScreen::Register(runtime);
    LoadScreenScene::Register(runtime);
    MainMenuScene::Register(runtime);
    ProfileScene::Register(runtime);
    MapScene::Register(runtime);
    OfflineGameplayScene::Register(runtime);
    OnlineGameplayScene::Register(runtime);
    OfflineSudokuGameplayScene::Register(runtime);
    BanScene::Register(runtime);
    // The main menu's builder lives below the online match, which adds its part here.
    runtime.ExtendScene(std::string(SCENE_NAMES::MAINMENU), &OnlineMatchMenu::AddTo);
}

}  // namespace game
