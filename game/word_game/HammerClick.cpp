/*
 * Links a tap to a wheel shuffle through the animator: the tap only sets the strike trigger, and
 * the animation's own event later calls PlaySfx.
 */
#include "game/word_game/HammerClick.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/di/Resolver.h"
#include "game/core/MicsFunc.h"
#include "game/front_end/VexaSfx.h"
#include "game/word_game/Pan.h"

namespace game {

void HammerClick::Inject(engine::Resolver& resolver) {
    vexaSfx_ = &resolver.Resolve<VexaSfx>();
    pan_ = engine::Ref<Pan>(&resolver.Resolve<Pan>());
}

void HammerClick::Start() {
    if (!animation)
        return;
    // The listener tests this reference before use, so an event that arrives after the hammer is
    // gone does nothing.
    const engine::Ref<HammerClick> self(this);
    animation->AddEventListener([self](const engine::AnimationEvent& event) {
        if (self && event.function == kStrikeEvent)
            self->PlaySfx();
    });
}

void HammerClick::OnMouseUpAsButton() {
    // A tap that lands on UI above the hammer must not strike.
    if (MicsFunc::IsPointerOverUi() || !animation)
        return;
    animation->SetTrigger(kStrikeTrigger);
}

void HammerClick::PlaySfx() {
    vexaSfx_->Play(ESfxKey::HammerStoneHit);
    if (pan_)
        pan_->Shuffle();
}

}  // namespace game
