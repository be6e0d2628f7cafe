#include "game/word_game/OfflineGameplayInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "game/economy/ZubManager.h"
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
    // 4: the shop (row 3) is not part of this scene yet, so short of money the hint says so.
    container.Bind<HintMechanism>()
        .FromNew([](engine::Resolver& r) {
            return std::make_unique<HintMechanism>(r.Resolve<LevelProgress>(),
                                                   r.Resolve<ZubManager>(), nullptr);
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
