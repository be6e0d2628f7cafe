/*
 * Passes a collider tap on to the hint mechanism; the interface check comes first because a
 * collider can also receive clicks meant for something drawn over it.
 */
#include "game/word_game/BtnHint.h"

#include "engine/di/Resolver.h"
#include "game/core/MicsFunc.h"
#include "game/word_game/HintMechanism.h"

namespace game {

void BtnHint::Inject(engine::Resolver& resolver) {
    hintMechanism_ = &resolver.Resolve<HintMechanism>();
}

void BtnHint::OnMouseUpAsButton() {
    if (MicsFunc::IsPointerOverUi())
        return;
    hintMechanism_->Use();
}

}  // namespace game
