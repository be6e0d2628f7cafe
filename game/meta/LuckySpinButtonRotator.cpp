/*
 * Runs one spin of the wheel from the button press to the payout. A press disables the button,
 * hides the close button and starts a tween towards an angle fixed in advance. The tween's
 * completion and a disable in mid-turn both end in Stopped, which pays through the loader;
 * isSpinning is true in between and lets only the first of them through.
 */
#include "game/meta/LuckySpinButtonRotator.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Random.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/front_end/BasePopup.h"
#include "game/meta/LuckySpinLoader.h"

namespace game {

void LuckySpinButtonRotator::Inject(engine::Resolver& resolver) {
    random_ = &resolver.Resolve<engine::Random>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void LuckySpinButtonRotator::Start() {
    if (engine::Button* button = spinButton.Get()) {
        button->OnClick().AddListener([self = engine::Ref<LuckySpinButtonRotator>(this)] {
            if (LuckySpinButtonRotator* rotator = self.Get())
                rotator->StartSpinAsync();
        });
    }
    ReadyForNextRotation();
}

void LuckySpinButtonRotator::StartSpinAsync() {
    LuckySpinLoader* loader = luckySpinLoader.Get();
    engine::GameObject* turning = wheel.Get();
    if (isSpinning || loader == nullptr || turning == nullptr || !loader->CanSpin())
        return;
    isSpinning = true;
    // Spent at the start, so CanSpin stays false after the stop as well, until the wheel is built
    // again.
    loader->MarkSpun();
    if (engine::Button* button = spinButton.Get())
        button->SetInteractable(false);
    SetCloseButtonShown(false);

    const int degrees = random_->NextInt(kMinDegrees, kMaxDegrees + 1);
    // The target keeps its whole turns: from 90 with a draw of 2000 it is 2090, five turns and 200
    // degrees further on.
    stopAt_ = turning->GetTransform().LocalRotation() + static_cast<float>(degrees);
    spin_ = tweens_->Rotate(*turning, stopAt_, kSpinSeconds, engine::RotateMode::Beyond360)
                .SetEase(engine::Ease::OutQuint)
                .OnComplete([self = engine::Ref<LuckySpinButtonRotator>(this)] {
                    if (LuckySpinButtonRotator* rotator = self.Get())
                        rotator->Stopped();
                });
}

void LuckySpinButtonRotator::OnDisable() {
    if (!isSpinning)
        return;
    spin_.Kill();
    // The wheel must stand at its final angle before Stopped runs, because the loader works out
    // the prize from the wheel's current rotation.
    if (engine::GameObject* turning = wheel.Get())
        turning->GetTransform().SetLocalRotation(stopAt_);
    Stopped();
}

void LuckySpinButtonRotator::Stopped() {
    if (!isSpinning)
        return;
    isSpinning = false;
    spin_ = {};
    SetCloseButtonShown(true);
    if (LuckySpinLoader* loader = luckySpinLoader.Get())
        loader->GetGift();
    ReadyAfterDelay().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> LuckySpinButtonRotator::ReadyAfterDelay() {
    co_await scheduler_->Delay(kReadyDelaySeconds, engine::TimeBase::Real);
    ReadyForNextRotation();
}

void LuckySpinButtonRotator::ReadyForNextRotation() {
    const LuckySpinLoader* loader = luckySpinLoader.Get();
    // Right after a spin CanSpin is still false, so the delayed call leaves the button off unless
    // the wheel has been rebuilt meanwhile.
    if (engine::Button* button = spinButton.Get())
        button->SetInteractable(!isSpinning && loader != nullptr && loader->CanSpin());
}

void LuckySpinButtonRotator::SetCloseButtonShown(bool shown) {
    if (BasePopup* window = popup.Get()) {
        if (shown)
            window->ShowCloseButton();
        else
            window->HideCloseButton();
    }
}

}  // namespace game
