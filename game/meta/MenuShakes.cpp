/*
 * Runs two endless shake loops for the main menu, one on a fixed rhythm and one on random timings.
 * In both, Inject supplies the services, Start launches the Shake task, and the task alternates a
 * rotation tween with a delay.
 */
#include "game/meta/MenuShakes.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Random.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "game/front_end/ETutTypes.h"
#include "game/front_end/TutManager.h"

namespace game {

void BtnPlayTutorial::Inject(engine::Resolver& resolver) {
    tutManager = engine::Ref<TutManager>(resolver.Resolve<TutManager>());
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void BtnPlayTutorial::Start() {
    // Shake has no exit of its own, so the task is bound to this component to end with it.
    Shake().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> BtnPlayTutorial::Shake() {
    co_await scheduler_->Delay(kFirstShake);
    while (true) {
        // Looked up anew each round: a missing target skips that shake but keeps the loop going.
        // Shakes start about 3, 10 and 17 seconds in, since the delay runs from the start of a
        // shake, not its end.
        if (engine::GameObject* target = toRotate.Get())
            tweens_->ShakeRotation(*target, kDuration, {kStrength, kVibrato, 90, true});
        co_await scheduler_->Delay(kRepeat);
    }
}

void BtnPlayTutorial::OnPointerClick(const engine::PointerEventData&) {
    if (TutManager* tutorial = tutManager.Get())
        tutorial->Play(ETutTypes::Tutorial_MainMenu).Forget();
}

void SignShake::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
    random_ = &resolver.Resolve<engine::Random>();
}

void SignShake::Start() {
    Shake().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> SignShake::Shake() {
    co_await scheduler_->Delay(random_->NextInt(2, 4));
    // The pause is drawn once and kept for the life of the sign, while the duration is drawn again
    // for each shake.
    const int repeat = random_->NextInt(3, 6);
    while (true) {
        const auto duration = static_cast<float>(random_->NextInt(2, 4));
        tweens_->ShakeRotation(GetGameObject(), duration, {kStrength, kVibrato, 90, true});
        co_await scheduler_->Delay(repeat);
    }
}

}  // namespace game
