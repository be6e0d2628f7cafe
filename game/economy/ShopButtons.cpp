/*
 * Connects two shop buttons and an exchange button to their popups. The shop buttons differ in
 * their base class but share ShopOpening::Open, which picks between the shop and a notice. The
 * exchange opens without a network check.
 */
#include "game/economy/ShopButtons.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Reachability.h"
#include "game/economy/PopupKeyExchange.h"
#include "game/economy/PopupShop.h"
#include "game/front_end/PopupMessage.h"

namespace game {

void ShopOpening::Open(engine::Reachability& reachability, PopupShop* shop, PopupMessage& message) {
    if (reachability.IsReachable()) {
        // With a network but no shop popup set, a press does nothing; the notice is kept for the
        // offline case.
        if (shop != nullptr)
            shop->Open();
        return;
    }
    message.ShowMessage(kNeedsInternet, kNeedsInternetIcon);
}

void BtnOpenGoldShop::Inject(engine::Resolver& resolver) {
    // This override replaces the base's Inject, which would not run without the explicit call.
    BtnBase::Inject(resolver);
    popupMessage = &resolver.Resolve<PopupMessage>();
    reachability = &resolver.Resolve<engine::Reachability>();
}

void BtnOpenGoldShop::ClickAction() {
    ShopOpening::Open(*reachability, popupShop.Get(), *popupMessage);
}

void BtnOpenPopupShop::Inject(engine::Resolver& resolver) {
    WorldBtnBase::Inject(resolver);
    popupMessage = &resolver.Resolve<PopupMessage>();
    reachability = &resolver.Resolve<engine::Reachability>();
}

void BtnOpenPopupShop::Act() {
    ShopOpening::Open(*reachability, popupShop.Get(), *popupMessage);
}

void BtnOpenExchange::ClickAction() {
    if (PopupKeyExchange* popup = popupKeyExchange.Get())
        popup->Open();
}

}  // namespace game
