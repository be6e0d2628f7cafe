/*
 * Declares how the menu scene's container finds or makes the objects that other classes resolve.
 * Popups are looked up as components in the scene's hierarchy, so their objects have to exist
 * there, while two helpers are new components on the root. One binding, Actions, is built by a
 * factory that joins resolved services with popups taken from the arena list.
 */
#include "game/meta/MenuSceneInstaller.h"

#include <memory>

#include "engine/di/Container.h"
#include "game/economy/AvatarShopList.h"
#include "game/economy/FreeCoinOffer.h"
#include "game/economy/GemManager.h"
#include "game/economy/PopupChooseGender.h"
#include "game/economy/PopupKeyExchange.h"
#include "game/economy/PopupShop.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/PopupSupport.h"
#include "game/meta/ArenaActions.h"
#include "game/meta/InitialInstallActions.h"
#include "game/meta/MenuChoiceButtons.h"
#include "game/meta/PluvoBox.h"
#include "game/meta/PluvoBoxWidgets.h"
#include "game/meta/PopupArena.h"
#include "game/meta/PopupLeaderBoard.h"
#include "game/meta/PopupLuckyExtraChance.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/meta/PopupMission.h"
#include "game/meta/PopupVpn.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/StepJournal.h"

namespace game {

void MenuSceneInstaller::InstallBindings(engine::Container& container) {
    // Unlike the popups, this component needs no object prepared in the scene.
    container.Bind<InitialInstallActions>().FromNewComponentOnRoot().Eager();
    container.Bind<AvatarShopList>().FromComponentInHierarchy();
    container.Bind<PopupShop>().FromComponentInHierarchy();
    container.Bind<PopupSetting>().FromComponentInHierarchy().Eager();
    container.Bind<PopupArena>().FromComponentInHierarchy();
    container.Bind<PopupPluvoBox>().FromComponentInHierarchy();
    container.Bind<PopupLeaderBoard>().FromComponentInHierarchy().Eager();
    container.Bind<PopupMission>().FromComponentInHierarchy().Eager();
    container.Bind<PopupFreeCoin>().FromComponentInHierarchy().Eager();
    container.Bind<PopupSupport>().FromComponentInHierarchy();
    container.Bind<PopupChooseSudokuOrWord>().FromComponentInHierarchy().Eager();
    container.Bind<PopupLuckySpin>().FromComponentInHierarchy().Eager();
    container.Bind<PopupLuckyExtraChance>().FromComponentInHierarchy().Eager();
    container.Bind<PopupKeyExchange>().FromComponentInHierarchy().Eager();
    container.Bind<PopupVpn>().FromComponentInHierarchy().Eager();
    // BtnPluvoBoxGetPrize resolves this manager when it is injected, so the claim button depends
    // on this binding.
    container.Bind<PluvoBoxPrizeManager>().FromNewComponentOnRoot().Eager();
    container.Bind<PopupChooseGender>().FromComponentInHierarchy();
    // The arena list carries the online match's popups it leads to.
    container.Bind<Actions>().FromNew([](engine::Resolver& r) {
        auto& list = r.Resolve<PopupArena>();
        auto actions = std::make_unique<Actions>(
            r.Resolve<GemManager>(), r.Resolve<StepJournal>(), r.Resolve<ArenaRepository>(),
            r.Resolve<PopupConfirm>(), r.Resolve<PopupKeyExchange>());
        actions->popupArena = engine::Ref<BasePopup>(list);
        // These two are read from the list once, when the factory runs. The list's fields must be
        // filled by then, since setting them later doesn't change the Actions already made.
        actions->popupArenaDetail = list.popupArenaDetail;
        actions->popupChatAbuseAgreement = list.popupChatAbuseAgreement;
        return actions;
    });
}

void ProfileInstaller::InstallBindings(engine::Container&) {}

}  // namespace game
