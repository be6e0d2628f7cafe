/*
 * Declares how the online match scene obtains its services and popups. A row takes one of three
 * routes: a new component on the scene's root, a component already present in the object tree the
 * scene builder made, or a lambda that constructs a plain object from resolved dependencies. Two
 * rows also name an interface, so that users of the level loader and of the correct-answer counter
 * can depend on the interface alone.
 */
#include "game/online_match/OnlineGameplayInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "game/core/server/SendChat.h"
#include "game/economy/PopupShop.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/ChatEmitManager.h"
#include "game/online_match/ChatReceiver.h"
#include "game/online_match/OnlineEndPopups.h"
#include "game/online_match/OnlineGamePlayDoneManager.h"
#include "game/online_match/OnlineGameplayPauseManager.h"
#include "game/online_match/OnlineLevelLoader.h"
#include "game/online_match/OnlinePlayerCorrectCounter.h"
#include "game/online_match/PopupChat.h"
#include "game/online_match/PopupDisconnectionOfOtherPlayer.h"
#include "game/online_match/PopupOnlineSuggestion.h"
#include "game/online_match/PremiumChat.h"
#include "game/word_game/HintMechanism.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/Pan.h"

namespace game {

// One statement per row of the scene's binding table, numbered as there and
// kept in its order. Row 4, the free chat's agreement, is opened before the
// match, so the main menu has it.
void OnlineGameplayInstaller::InstallBindings(engine::Container& container) {
    // 1
    container.Bind<OnlineLevelLoader, IOnlineLevelLoader>().FromNewComponentOnRoot().Eager();
    // 2
    container.Bind<HintMechanism>()
        .FromNew([](engine::Resolver& r) {
            // LevelProgress and PopupShop are bound further down, in rows 16 and 14. The lambda
            // resolves them when it runs, not when this row is declared, so the table need not be
            // sorted by dependency. ZubManager has no row here and must be bound elsewhere.
            return std::make_unique<HintMechanism>(r.Resolve<LevelProgress>(),
                                                   r.Resolve<ZubManager>(), r.Resolve<PopupShop>());
        })
        .Eager();
    // 3
    container.Bind<PopupChat>().FromComponentInHierarchy();
    // 5
    container.Bind<PopupOnlineDefeat>().FromComponentInHierarchy();
    // 6
    container.Bind<PopupOnlineSuggestion>().FromComponentInHierarchy();
    // 7
    container.Bind<PopupOnlineVictory>().FromComponentInHierarchy();
    // 8
    container.Bind<ChatReceiver>().FromNewComponentOnRoot().Eager();
    // 9
    container.Bind<ChatEmitManager>().FromNew([](engine::Resolver& r) {
        // SendChat and BotManager have no row in this table either, so the resolver must be able
        // to reach bindings made outside it.
        return std::make_unique<ChatEmitManager>(r.Resolve<SendChat>(), r.Resolve<BotManager>());
    });
    // 10
    container.Bind<PremiumChat>().FromNewComponentOnRoot();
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
