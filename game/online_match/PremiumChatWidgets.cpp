/*
 * Connects the chat popup to PremiumChat: the button starts the purchase, and the overlay goes
 * away when the purchase event comes or when OnEnable finds the purchase stored.
 */
#include "game/online_match/PremiumChatWidgets.h"

#include "engine/di/Resolver.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/online_match/PremiumChat.h"

namespace game {

void BtnBuyPremiumChat::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    premiumChat = &resolver.Resolve<PremiumChat>();
}

void BtnBuyPremiumChat::ClickAction() {
    premiumChat->Buy();
}

void UiOverlayPremiumChat::Inject(engine::Resolver& resolver) {
    premiumChat = &resolver.Resolve<PremiumChat>();
}

void UiOverlayPremiumChat::Awake() {
    // Once bought there is no event left to wait for, so no listener is registered.
    if (premiumChat->_isPremiumBought())
        return;
    ShowOverlay(true);
    Observer::VexaObserver::Listen(ObserverKey::ON_BUYING_PREMIUM_CHAT,
                                   EventHandler(*this, &UiOverlayPremiumChat::OnBought));
}

// Asks again at each enabling, which also catches a purchase marked by SetAsBought, since that
// fires no event.
void UiOverlayPremiumChat::OnEnable() {
    ShowOverlay(!premiumChat->_isPremiumBought());
}

void UiOverlayPremiumChat::OnBought(const EventArg&) {
    ShowOverlay(false);
}

void UiOverlayPremiumChat::ShowOverlay(bool shown) {
    if (engine::GameObject* cover = overlay.Get())
        cover->SetActive(shown);
}

}  // namespace game
