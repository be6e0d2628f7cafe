/*
 * Two buttons open and close the match's chat popup, each resolving it at injection and ignoring a
 * press when the popup is gone.
 */
#include "game/online_match/PopupChat.h"

#include "engine/di/Resolver.h"

namespace game {

void BtnOpenPopupChat::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupChat = engine::Ref<PopupChat>(resolver.Resolve<PopupChat>());
}

void BtnOpenPopupChat::ClickAction() {
    if (PopupChat* popup = popupChat.Get())
        popup->Open();
}

void BtnClosePopupChat::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupChat = engine::Ref<PopupChat>(resolver.Resolve<PopupChat>());
}

void BtnClosePopupChat::ClickAction() {
    // The press starts the close and does not wait for it.
    if (PopupChat* popup = popupChat.Get())
        popup->Close(true).Forget();
}

}  // namespace game
