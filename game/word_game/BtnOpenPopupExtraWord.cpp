/*
 * Checks that a tap counts, opens the popup and then announces the tap. The popup is fetched after
 * the checks, so a rejected tap never causes it to be made.
 */
#include "game/word_game/BtnOpenPopupExtraWord.h"

#include "engine/di/Resolver.h"
#include "game/core/GameMode.h"
#include "game/core/MicsFunc.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/word_game/PopupExtraWords.h"

namespace game {

void BtnOpenPopupExtraWord::Inject(engine::Resolver& resolver) {
    popupExtraWords_ = resolver.ResolveLazy<PopupExtraWords>();
}

void BtnOpenPopupExtraWord::OnMouseUpAsButton() {
    if (GameMode::IsOnLine() || MicsFunc::IsPointerOverUi())
        return;
    popupExtraWords_.Get().Open();
    // ExtraWordUiController listens for this and stops the icon's jump.
    Observer::VexaObserver::Fire(ObserverKey::OnExtraWordPopupClick);
}

}  // namespace game
