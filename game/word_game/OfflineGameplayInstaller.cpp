/*
 * Fills the offline word-game scene's container when OfflineGameplayScene runs InstallBindings as
 * the scene's installer. Components come either from a search of the scene's hierarchy or as new
 * ones on its root, while plain classes are made by lambdas that take what they need from the
 * resolver. Two rows bind a class together with an interface, so either type can be asked for, and
 * the level loader and guess counter do the same for components. The popups found by search must
 * already stand in the built scene.
 */
#include "game/word_game/OfflineGameplayInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "game/economy/PopupShop.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/word_game/ExtraWordManager.h"
#include "game/word_game/HintMechanism.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/OfflineLevelLoader.h"
#include "game/word_game/OfflineRightGuessCounter.h"
#include "game/word_game/Pan.h"
#include "game/word_game/PopupExtraWords.h"
#include "game/word_game/PopupOfflineVictory.h"

namespace game {

// One statement per row of the scene's binding table, numbered as there and
// kept in its order; a row joins once its class exists.
void OfflineGameplayInstaller::InstallBindings(engine::Container& container) {
    // 1
    container.Bind<LevelProgress>().FromNewComponentOnRoot();
    // 2
    container.Bind<PopupSettingLimited>().FromComponentInHierarchy().Eager();
    // 3
    container.Bind<PopupShop>().FromComponentInHierarchy().Eager();
    // 4
    container.Bind<HintMechanism>()
        .FromNew([](engine::Resolver& r) {
            // LevelProgress and PopupShop come from rows 1 and 3; ZubManager has no row here, so
            // the resolver has to find it outside this table.
            return std::make_unique<HintMechanism>(r.Resolve<LevelProgress>(),
                                                   r.Resolve<ZubManager>(), r.Resolve<PopupShop>());
        })
        .Eager();
    // 5
    container.Bind<ExtraWordManager, IExtraWordJudge>()
        .FromNew([](engine::Resolver& r) { return std::make_unique<ExtraWordManager>(r); })
        .Eager();
    // 6
    container.Bind<Pan>().FromComponentInHierarchy().Eager();
    // 7
    container.Bind<OfflineRightGuessCounter, IOfflineRightGuessCounter>()
        .FromNewComponentOnRoot()
        .Eager();
    // 8
    container.Bind<PopupExtraWords>().FromComponentInHierarchy();
    // 9
    container.Bind<PopupOfflineVictory>().FromComponentInHierarchy();
    // 10
    container.Bind<OfflineLevelLoader, IOfflineLevelLoader>().FromNewComponentOnRoot();
}

}  // namespace game
