/*
 * Plays named animator states by firing the trigger of the same name. Play and ResetAndPlay launch
 * coroutines bound to this component, and both skip a state equal to currentState. The reset route
 * ends in Play, so currentState is written in one place only.
 */
#include "game/word_game/SquirrelAnimationController.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/SquirrelAnimationStates.h"

namespace game {

void SquirrelAnimationController::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void SquirrelAnimationController::Start() {
    Play(std::string(SQUIRREL_ANIMATION_STATES::IDLE));
}

void SquirrelAnimationController::Play(std::string stateName) {
    PlayImpl(std::move(stateName)).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

void SquirrelAnimationController::ResetAndPlay(std::string stateName) {
    ResetAndPlayImpl(std::move(stateName)).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> SquirrelAnimationController::PlayImpl(std::string stateName) {
    if (currentState == stateName)
        co_return;
    currentState = stateName;
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(stateName);
    co_await scheduler_->Delay(kTriggerResetSeconds, engine::TimeBase::Scaled);
    // The animator is fetched anew, since it may have been destroyed during the half-second wait.
    if (engine::Animator* animator = _animator.Get())
        animator->ResetAllTriggers();
}

engine::Task<> SquirrelAnimationController::ResetAndPlayImpl(std::string stateName) {
    if (currentState == stateName)
        co_return;
    // The trigger goes straight to the animator, leaving currentState on the old state while the
    // reset lead of 0.4 seconds runs.
    if (currentState != SQUIRREL_ANIMATION_STATES::RESET) {
        if (engine::Animator* animator = _animator.Get())
            animator->SetTrigger(std::string(SQUIRREL_ANIMATION_STATES::RESET));
    }
    co_await scheduler_->Delay(kResetLeadSeconds, engine::TimeBase::Scaled);
    Play(std::move(stateName));
}

}  // namespace game
