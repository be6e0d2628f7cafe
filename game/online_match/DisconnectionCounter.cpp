/*
 * Counts down in scaled seconds and unlocks the leave button at zero. StartCounting replaces any
 * running count and locks the button; Count then lowers counterNum and Refresh writes it out.
 * StopAndReset cancels the count and restores the full number, with the button locked.
 */
#include "game/online_match/DisconnectionCounter.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr std::string_view kSecondsToLeave = "ثانیه تا خروج از بازی";

}  // namespace

void DisconnectionCounter::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void DisconnectionCounter::StartCounting(bool isDisconnecter) {
    isForDisconnecter_ = isDisconnecter;
    // The old source is cancelled before it is replaced, so that an earlier count does not go on
    // lowering counterNum beside the new one.
    counting_.Cancel();
    counting_ = engine::CancellationTokenSource();
    counterNum = COUNTER_MAX;
    if (counter)
        counter->GetGameObject().SetActive(true);
    Refresh();
    if (btn)
        btn->SetInteractable(false);
    Count(counting_.Token()).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

void DisconnectionCounter::StopAndReset() {
    counting_.Cancel();
    counterNum = COUNTER_MAX;
    Refresh();
    if (btn)
        btn->SetInteractable(false);
}

engine::Task<> DisconnectionCounter::Count(engine::CancellationToken token) {
    // Starting from 45, the loop makes 45 one-second waits before the button unlocks.
    while (counterNum > 0) {
        co_await scheduler_->Delay(1, token, engine::TimeBase::Scaled);
        --counterNum;
        Refresh();
    }
    if (btn)
        btn->SetInteractable(true);
}

void DisconnectionCounter::Refresh() {
    if (counter)
        counter->SetText(std::to_string(counterNum) + std::string(kSecondsToLeave));
}

}  // namespace game
