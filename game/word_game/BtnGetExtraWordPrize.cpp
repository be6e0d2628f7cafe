/*
 * Turns a click into a prize request, gated by a flag kept on the popup and not on the button.
 */
#include "game/word_game/BtnGetExtraWordPrize.h"

#include "engine/di/Resolver.h"
#include "game/word_game/ExtraWordManager.h"
#include "game/word_game/PopupExtraWords.h"

namespace game {

void BtnGetExtraWordPrize::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    extraWordManager = &resolver.Resolve<ExtraWordManager>();
}

void BtnGetExtraWordPrize::ClickAction() {
    PopupExtraWords* popup = popupExtraWords.Get();
    if (popup == nullptr || !popup->isAllowedToGetPrize)
        return;
    // Cleared before the request, so a second click returns early until the flag is set again.
    popup->isAllowedToGetPrize = false;
    extraWordManager->GetPrize("");
}

}  // namespace game
