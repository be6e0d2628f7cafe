/*
 * Sells the rest of the word grid during an online match. An accepting click checks the balance,
 * takes the price, increments OnlinePlayerCorrectCounter and shows the cells; a declining click
 * goes straight to the close. The popup also listens for the end of the match.
 */
#include "game/online_match/PopupOnlineSuggestion.h"

#include "engine/di/Resolver.h"
#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Prizes.h"
#include "game/core/UserMessages.h"
#include "game/economy/ZubManager.h"
#include "game/online_match/OnlinePlayerCorrectCounter.h"
#include "game/word_game/WordRegion.h"

namespace game {

void PopupOnlineSuggestion::Start() {
    BasePopup::Start();
    Observer::VexaObserver::Listen(ObserverKey::OnOnlinePlayFinished,
                                   EventHandler(*this, &PopupOnlineSuggestion::OnMatchFinished));
}

// The event also comes while the offer is not showing; the check keeps Close from running then.
void PopupOnlineSuggestion::OnMatchFinished() {
    if (IsOpened)
        Close(true).Forget();
}

void BtnActOnPopupOnlineSuggestion::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupMessage = &resolver.Resolve<IMessagePopup>();
    zubManager = &resolver.Resolve<ZubManager>();
    onlinePlayerCorrectCounter = resolver.ResolveLazy<OnlinePlayerCorrectCounter>();
}

void BtnActOnPopupOnlineSuggestion::ClickAction() {
    if (IsYes) {
        // The balance is checked before anything changes, so a player who cannot pay gets the
        // message and no increment or revealed cells.
        if (zubManager->HasEnough(Prizes::OUT_ONLINE_SUGGESTION)) {
            zubManager->Reduce(Prizes::OUT_ONLINE_SUGGESTION);
            onlinePlayerCorrectCounter.Get().Increment();
            if (WordRegion* grid = WordRegion::Ins())
                grid->ShowAllCells();
        } else {
            popupMessage->ShowMessage(UserMessages::DOESNT_HAVE_ENOUGH_COIN_FOR_DOING_THIS,
                                      ImgAssetName::CROSS);
        }
    }
    // Reached on every path, so the offer closes even after the not-enough message.
    if (PopupOnlineSuggestion* popup = popupOnlineSuggestion.Get())
        popup->Close(true).Forget();
}

}  // namespace game
