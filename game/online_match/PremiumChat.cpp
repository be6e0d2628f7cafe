/*
 * Sells premium chat and remembers the sale as a key in the player prefs. Buy gathers the price
 * and the key in one DurableStep, commits it through the journal, and after that refreshes the HUD
 * and fires the event the overlay listens for.
 */
#include "game/online_match/PremiumChat.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/economy/ZubManager.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/StepJournal.h"

namespace game {

void PremiumChat::Inject(engine::Resolver& resolver) {
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    popupMessage = &resolver.Resolve<IMessagePopup>();
    zubManager = &resolver.Resolve<ZubManager>();
    journal_ = &resolver.Resolve<StepJournal>();
}

bool PremiumChat::_isPremiumBought() const {
    // The key's presence decides, not its value: a stored 0 would count as bought too.
    return prefs_->HasKey(PREF_KEY_CHAT_IS_PREMIUM);
}

void PremiumChat::Buy() {
    // Bought once: a second press never charges again.
    if (_isPremiumBought())
        return;
    if (!zubManager->HasEnough(PREMIUM_CHAT_PRICE)) {
        popupMessage->ShowMessage(UserMessages::NOT_ENOUGH_GOLD, ImgAssetName::CROSS);
        return;
    }
    DurableStep step("premium chat");
    // Leaving here skips Commit, so neither the price nor the key is stored.
    if (!zubManager->Reduce(step, PREMIUM_CHAT_PRICE))
        return;
    step.SetInt(PREF_KEY_CHAT_IS_PREMIUM, 1);
    if (!journal_->Commit(std::move(step))) {
        engine::Log::Error("The premium chat could not be stored; nothing was paid");
        return;
    }
    // Waits for the commit, so that neither the HUD nor a listener shows a purchase that failed to
    // store.
    zubManager->UpdateHud();
    Observer::VexaObserver::Fire(ObserverKey::ON_BUYING_PREMIUM_CHAT);
}

// Charges nothing and fires no event, so an overlay already showing stays until its next OnEnable.
void PremiumChat::SetAsBought() {
    prefs_->SetInt(PREF_KEY_CHAT_IS_PREMIUM, 1);
}

}  // namespace game
