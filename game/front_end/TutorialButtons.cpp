/*
 * Turns presses into calls on TutManager: one button starts its End task without waiting for it,
 * the other calls NextStep on pointer down, and neither does anything once the manager is gone.
 */
#include "game/front_end/TutorialButtons.h"

#include "engine/di/Resolver.h"
#include "game/front_end/TutManager.h"

namespace game {

void BtnEndTutorial::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    tutManager = &resolver.Resolve<TutManager>();
}

void BtnEndTutorial::ClickAction() {
    if (TutManager* manager = tutManager.Get())
        manager->End().Forget();
}

void BtnTutNextStep::Inject(engine::Resolver& resolver) {
    tutManager = &resolver.Resolve<TutManager>();
}

void BtnTutNextStep::OnPointerDown(const engine::PointerEventData&) {
    if (TutManager* manager = tutManager.Get())
        manager->NextStep();
}

}  // namespace game
