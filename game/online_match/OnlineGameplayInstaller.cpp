#include "game/online_match/OnlineGameplayInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "game/economy/PopupShop.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/online_match/OnlineEndPopups.h"
#include "game/online_match/OnlineGamePlayDoneManager.h"
#include "game/online_match/OnlineGameplayPauseManager.h"
#include "game/online_match/OnlineLevelLoader.h"
#include "game/online_match/OnlinePlayerCorrectCounter.h"
#include "game/online_match/PopupDisconnectionOfOtherPlayer.h"
#include "game/online_match/PopupOnlineSuggestion.h"
#include "game/word_game/HintMechanism.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/Pan.h"

namespace game {

// One statement per row of the scene's binding table, numbered as there and
// kept in its order; a row joins once its class exists (the chat's rows, 3, 4
// and 8 to 10, come with the chat).
void OnlineGameplayInstaller::InstallBindings(engine::Container& container) {
    // 1
    container.Bind<OnlineLevelLoader, IOnlineLevelLoader>().FromNewComponentOnRoot().Eager();
    // 2
    container.Bind<HintMechanism>()
        .FromNew([](engine::Resolver& r) {
            return std::make_unique<HintMechanism>(r.Resolve<LevelProgress>(),
                                                   r.Resolve<ZubManager>(), r.Resolve<PopupShop>());
        })
        .Eager();
    // 5
    container.Bind<PopupOnlineDefeat>().FromComponentInHierarchy();
    // 6
    container.Bind<PopupOnlineSuggestion>().FromComponentInHierarchy();
    // 7
    container.Bind<PopupOnlineVictory>().FromComponentInHierarchy();
    // 11
    container.Bind<PopupDisconnectionOfOtherPlayer>().FromComponentInHierarchy();
    // 12
    container.Bind<OnlineGameplayPauseManager>().FromNewComponentOnRoot().Eager();
    // 13
    container.Bind<PopupSettingLimited>().FromComponentInHierarchy().Eager();
    // 14
    container.Bind<PopupShop>().FromComponentInHierarchy().Eager();
    // 15
    container.Bind<Pan>().FromComponentInHierarchy().Eager();
    // 16
    container.Bind<LevelProgress>().FromNewComponentOnRoot();
    // 17
    container.Bind<OnlineGamePlayDoneManager>().FromNewComponentOnRoot();
    // 18
    container.Bind<OnlinePlayerCorrectCounter, IOnlinePlayerCorrectCounter>()
        .FromNewComponentOnRoot();
}

}  // namespace game
