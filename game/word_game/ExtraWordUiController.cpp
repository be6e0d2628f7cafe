/*
 * Runs the icon's jump from the moment a prize is ready until the player clicks the icon. One flag
 * records whether it is jumping, so repeated starts and needless stops do not reach the animator.
 */
#include "game/word_game/ExtraWordUiController.h"

#include "engine/anim/Animator.h"
#include "game/core/EventHandler.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"

namespace game {

void ExtraWordUiController::Awake() {
    // This override replaces the base Awake, so the base's own setup has to be called by hand.
    SingletonExistingMono<ExtraWordUiController>::Awake();
    Observer::VexaObserver::Listen(ObserverKey::OnExtraWordPopupClick,
                                   EventHandler(*this, &ExtraWordUiController::OnPopupClick));
}

void ExtraWordUiController::OnPopupClick() {
    if (_isAnimationPlaying)
        HideAnimation();
}

void ExtraWordUiController::ShowAnimation(std::string_view /*param*/) {
    // ExtraWordManager calls this again for further words while a prize waits.
    if (_isAnimationPlaying)
        return;
    _isAnimationPlaying = true;
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(kJump);
}

void ExtraWordUiController::HideAnimation() {
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(kIdle);
    // Cleared even without an animator, so a later start is accepted.
    _isAnimationPlaying = false;
}

}  // namespace game
