#pragma once

#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/di/Injectable.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/SingletonExistingMono.h"

namespace engine {
class TaskScheduler;
}

namespace game {

// Drives the mascot's animator through its named states: each state's name is
// also the trigger that enters it.
class SquirrelAnimationController : public SingletonExistingMono<SquirrelAnimationController>,
                                    public engine::Injectable {
public:
    static constexpr double kTriggerResetSeconds = 0.5;
    static constexpr double kResetLeadSeconds = 0.4;

    void SetAnimator(engine::Animator& animator) {
        _animator = engine::Ref<engine::Animator>(animator);
    }

    // Sets the state's trigger unless it is the state last played, then clears
    // every trigger half a second later so none lingers for a later transition.
    // Runs on by itself, bound to this component.
    void Play(std::string stateName);
    // Goes through "Reset" first (unless already there), then plays the state.
    void ResetAndPlay(std::string stateName);

    const std::string& CurrentState() const { return currentState; }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> PlayImpl(std::string stateName);
    engine::Task<> ResetAndPlayImpl(std::string stateName);

    engine::Ref<engine::Animator> _animator;
    // The last state played; nothing at first.
    std::string currentState;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
