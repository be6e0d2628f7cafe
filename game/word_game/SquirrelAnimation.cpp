/*
 * Plays the squirrel's animations as timed coroutines. The public methods start a task through
 * Run; most go through PlayImpl, which sets a state, waits for its length and then returns to
 * idle. IsPlaying lets one such animation run at a time. Dialogue takes its own path and neither
 * checks nor sets that flag.
 */
#include "game/word_game/SquirrelAnimation.h"

#include <utility>

#include "engine/anim/ParticleBurst.h"
#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/SquirrelAnimationStates.h"
#include "game/front_end/VexaSfx.h"
#include "game/word_game/SquirrelAnimationController.h"

namespace game {

using States = SQUIRREL_ANIMATION_STATES;

void SquirrelAnimation::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    vexaSfx = &resolver.Resolve<VexaSfx>();
}

// Until this has run, the controller reference is empty and the animation calls are skipped,
// though sounds and waits still happen.
void SquirrelAnimation::Start() {
    _animationController =
        engine::Ref<SquirrelAnimationController>(SquirrelAnimationController::Ins());
}

// The callers do not await the task, so it is tied to this component instead.
void SquirrelAnimation::Run(engine::Task<> task) {
    task.BindTo(engine::Ref<engine::Object>(this)).Forget();
}

// Dividing by 1000.0 keeps the fraction: 2544 ms becomes 2.544 s of scaled game time.
engine::Task<> SquirrelAnimation::WaitMs(int milliseconds) {
    co_await scheduler_->Delay(milliseconds / 1000.0, engine::TimeBase::Scaled);
}

// The state name is taken by value because the coroutine goes on after its caller has returned.
// With reset the controller restarts into the state; without it the state follows on from the
// current one.
engine::Task<> SquirrelAnimation::PlayImpl(std::string state, int animationTime,
                                           std::optional<ESfxKey> key, bool reset,
                                           bool resetAfter) {
    // A request made during another animation is dropped, not queued.
    if (IsPlaying)
        co_return;
    IsPlaying = true;
    if (key)
        vexaSfx->Play(*key, kVoiceVolume);
    if (SquirrelAnimationController* controller = _animationController.Get()) {
        if (reset)
            controller->ResetAndPlay(state);
        else
            controller->Play(state);
    }
    auto play = WaitMs(animationTime);
    co_await std::move(play);
    // A step of a chain ends here, leaving the controller in its state and freeing the flag so
    // that the next step can start.
    if (!resetAfter) {
        IsPlaying = false;
        co_return;
    }
    // The controller is looked up again after each wait, since it may have gone in the meantime.
    if (SquirrelAnimationController* controller = _animationController.Get())
        controller->Play(std::string(States::RESET));
    auto resetting = WaitMs(kResetMs);
    co_await std::move(resetting);
    if (SquirrelAnimationController* controller = _animationController.Get())
        controller->Play(std::string(States::IDLE));
    // The flag is released only after the reset and the return to idle, so a new animation cannot
    // cut into them.
    IsPlaying = false;
}

void SquirrelAnimation::Happy(int duration) {
    Run(PlayImpl(std::string(States::HAPPY), duration, std::nullopt, true, true));
}

void SquirrelAnimation::Angry(int time) {
    Run(PlayImpl(std::string(States::ANGRY), time, std::nullopt, true, true));
}

void SquirrelAnimation::Bored(int animationTime) {
    Run(PlayImpl(std::string(States::BORED), animationTime, std::nullopt, true, true));
}

void SquirrelAnimation::Sad() {
    // The voice line is passed along, so it starts only if the animation is accepted.
    Run(PlayImpl(std::string(States::SAD), kSadMs, ESfxKey::Squirrel_Sad, true, true));
}

void SquirrelAnimation::Fart() {
    Run(FartImpl());
}

// Chains three steps. Only the first resets the controller and only the last returns it to idle,
// so the poses follow each other directly, with the particles between the first two.
engine::Task<> SquirrelAnimation::FartImpl() {
    // Each step is made before it is awaited: no temporaries inside co_await.
    auto effort =
        PlayImpl(std::string(States::EFFORT), kEffortMs, ESfxKey::Squirrel_Strain, true, false);
    co_await std::move(effort);
    if (engine::ParticleBurst* particle = fartParticle.Get())
        particle->Play();
    auto fart = PlayImpl(std::string(States::FART), kFartMs, std::nullopt, false, false);
    co_await std::move(fart);
    auto looking = PlayImpl(std::string(States::LOOKING_FOR_FART_WITNESS), kLookingForWitnessMs,
                            std::nullopt, false, true);
    co_await std::move(looking);
}

void SquirrelAnimation::Dialogue(ESfxKey dialogueKey, int duration) {
    Run(DialogueImpl(dialogueKey, duration));
}

// The talking state lasts for the given duration, not for the sound's actual end, so the caller
// has to pass the line's length in milliseconds.
engine::Task<> SquirrelAnimation::DialogueImpl(ESfxKey dialogueKey, int duration) {
    vexaSfx->Play(dialogueKey);
    if (SquirrelAnimationController* controller = _animationController.Get())
        controller->Play(std::string(States::TALKING));
    auto talking = WaitMs(duration);
    co_await std::move(talking);
    if (SquirrelAnimationController* controller = _animationController.Get())
        controller->Play(std::string(States::RESET_TALKING));
}

}  // namespace game
