/*
 * Gives interface buttons and world objects the same press sequence: injection resolves the sound
 * service, and a press plays the button sound through it, then runs the subclass's action.
 */
#include "game/front_end/BtnBase.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "game/core/ESfxKey.h"
#include "game/core/MicsFunc.h"
#include "game/front_end/VexaSfx.h"

namespace game {

void BtnBase::Inject(engine::Resolver& resolver) {
    vexaSfx = &resolver.Resolve<VexaSfx>();
}

void BtnBase::OnPointerClick(const engine::PointerEventData&) {
    if (!MuteSfx) {
        if (VexaSfx* sfx = vexaSfx.Get())
            sfx->Play(ESfxKey::BtnDefault);
    }
    // Outside the sound checks, so a muted button still acts.
    ClickAction();
}

void WorldBtnBase::Inject(engine::Resolver& resolver) {
    vexaSfx = &resolver.Resolve<VexaSfx>();
}

void WorldBtnBase::OnMouseDown() {
    if (MicsFunc::IsPointerOverUi())
        return;
    if (VexaSfx* sfx = vexaSfx.Get())
        sfx->Play(ESfxKey::BtnDefault);
    Act();
}

}  // namespace game
