#include "game/word_game/BtnOpenPopupExtraWord.h"

#include "engine/di/Container.h"
#include "engine/di/Resolver.h"
#include "game/core/GameMode.h"
#include "game/core/MicsFunc.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/word_game/PopupExtraWords.h"

namespace game {

void BtnOpenPopupExtraWord::Inject(engine::Resolver& resolver) {
    container_ = &resolver.GetContainer();
}

void BtnOpenPopupExtraWord::OnMouseUpAsButton() {
    if (GameMode::IsOnLine() || MicsFunc::IsPointerOverUi())
        return;
    container_->Resolve<PopupExtraWords>().Open();
    Observer::VexaObserver::Fire(ObserverKey::OnExtraWordPopupClick);
}

}  // namespace game
