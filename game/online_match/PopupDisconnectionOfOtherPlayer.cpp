/*
 * Ends an online match whose connection was lost: each public Show call picks a message and one of
 * two buttons, and the pressed button reports Victory or Defeat to OnlineGamePlayDoneManager and
 * then closes the popup. The separate leave button reports Victory directly. The manager is
 * resolved lazily in Inject and first asked for in a click.
 */
#include "game/online_match/PopupDisconnectionOfOtherPlayer.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/online_match/OnlineGamePlayDoneManager.h"

namespace game {

void PopupDisconnectionOfOtherPlayer::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    onlineGamePlayDoneManager = resolver.ResolveLazy<OnlineGamePlayDoneManager>();
}

void PopupDisconnectionOfOtherPlayer::Start() {
    BasePopup::Start();
    // The listeners hold this Ref, not a raw pointer, so a click that comes after the popup is
    // gone finds null and does nothing.
    const engine::Ref<PopupDisconnectionOfOtherPlayer> self(this);
    if (engine::Button* button = victoryButton.Get()) {
        button->OnClick().AddListener([self] {
            if (PopupDisconnectionOfOtherPlayer* popup = self.Get()) {
                popup->onlineGamePlayDoneManager.Get().Victory();
                popup->Close(true).Forget();
            }
        });
    }
    if (engine::Button* button = defeatButton.Get()) {
        button->OnClick().AddListener([self] {
            if (PopupDisconnectionOfOtherPlayer* popup = self.Get()) {
                popup->onlineGamePlayDoneManager.Get().Defeat();
                popup->Close(true).Forget();
            }
        });
    }
}

// Sets both buttons on every call, since the other one may still be active from an earlier Show,
// and opens last so the old state is not seen. With victory true, victoryButton is on and
// defeatButton off.
void PopupDisconnectionOfOtherPlayer::Show(std::string_view text, bool victory) {
    if (msg)
        msg->SetText(std::string(text));
    if (victoryButton)
        victoryButton->GetGameObject().SetActive(victory);
    if (defeatButton)
        defeatButton->GetGameObject().SetActive(!victory);
    Open();
}

void PopupDisconnectionOfOtherPlayer::ShowForOpponentDisconnection() {
    Show(kOpponentLeft, true);
}

void PopupDisconnectionOfOtherPlayer::ShowForSelfDisconnection() {
    Show(kSelfDisconnected, false);
}

void BtnLeaveCauseDisconnection::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    onlineGamePlayDoneManager = resolver.ResolveLazy<OnlineGamePlayDoneManager>();
}

void BtnLeaveCauseDisconnection::ClickAction() {
    onlineGamePlayDoneManager.Get().Victory();
}

}  // namespace game
