/*
 * Puts a connectivity check in front of the inherited scene change: the base ClickAction runs only
 * when IsConnected(false) returns true.
 */
#include "game/online_match/BtnGotoOnlineScene.h"

#include "engine/di/Resolver.h"
#include "game/core/InternetConnectivity.h"

namespace game {

void BtnGotoOnlineScene::Inject(engine::Resolver& resolver) {
    BtnGotoScene::Inject(resolver);
    internetConnectivity = &resolver.Resolve<InternetConnectivity>();
}

void BtnGotoOnlineScene::ClickAction() {
    if (internetConnectivity->IsConnected(false))
        BtnGotoScene::ClickAction();
}

}  // namespace game
