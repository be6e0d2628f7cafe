/*
 * Listens to the animator on its own object and turns matching clip events into sounds, parsing
 * the event's argument into a key for the injected VexaSfx.
 */
#include "game/word_game/SquirrelAnimationEvents.h"

#include "engine/anim/Animator.h"
#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/VexaSfx.h"

namespace game {

void SquirrelAnimationEvents::Inject(engine::Resolver& resolver) {
    vexaSfx = &resolver.Resolve<VexaSfx>();
}

void SquirrelAnimationEvents::Awake() {
    engine::Animator* animator = GetGameObject().GetComponent<engine::Animator>();
    if (animator == nullptr)
        return;
    // The listener holds a Ref rather than a bare pointer, so an event arriving after this
    // component is destroyed finds null and does nothing.
    const engine::Ref<SquirrelAnimationEvents> self(this);
    animator->AddEventListener([self](const engine::AnimationEvent& event) {
        SquirrelAnimationEvents* events = self.Get();
        if (events == nullptr || event.function != kPlaySfxEvent)
            return;
        if (const auto key = ParseESfxKey(event.argument)) {
            events->PlaySfx(*key);
        } else {
            engine::Log::Warning("mascot clip names an unknown sound: " + event.argument);
        }
    });
}

void SquirrelAnimationEvents::PlaySfx(ESfxKey key) {
    vexaSfx->Play(key);
}

}  // namespace game
