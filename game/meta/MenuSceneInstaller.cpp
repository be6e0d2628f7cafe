#include "game/meta/MenuSceneInstaller.h"

#include "engine/di/Container.h"
#include "game/economy/AvatarShopList.h"
#include "game/economy/FreeCoinOffer.h"
#include "game/economy/PopupChooseGender.h"
#include "game/economy/PopupKeyExchange.h"
#include "game/economy/PopupShop.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/front_end/PopupSupport.h"
#include "game/meta/InitialInstallActions.h"
#include "game/meta/MenuChoiceButtons.h"
#include "game/meta/PopupLeaderBoard.h"
#include "game/meta/PopupLuckyExtraChance.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/meta/PopupMission.h"
#include "game/meta/PopupVpn.h"

namespace game {

void MenuSceneInstaller::InstallBindings(engine::Container& container) {
    container.Bind<InitialInstallActions>().FromNewComponentOnRoot().Eager();
    container.Bind<AvatarShopList>().FromComponentInHierarchy();
    container.Bind<PopupShop>().FromComponentInHierarchy();
    container.Bind<PopupSetting>().FromComponentInHierarchy().Eager();
    container.Bind<PopupLeaderBoard>().FromComponentInHierarchy().Eager();
    container.Bind<PopupMission>().FromComponentInHierarchy().Eager();
    container.Bind<PopupFreeCoin>().FromComponentInHierarchy().Eager();
    container.Bind<PopupSupport>().FromComponentInHierarchy();
    container.Bind<PopupChooseSudokuOrWord>().FromComponentInHierarchy().Eager();
    container.Bind<PopupLuckySpin>().FromComponentInHierarchy().Eager();
    container.Bind<PopupLuckyExtraChance>().FromComponentInHierarchy().Eager();
    container.Bind<PopupKeyExchange>().FromComponentInHierarchy().Eager();
    container.Bind<PopupVpn>().FromComponentInHierarchy().Eager();
    container.Bind<PopupChooseGender>().FromComponentInHierarchy();
}

void ProfileInstaller::InstallBindings(engine::Container&) {}

}  // namespace game
