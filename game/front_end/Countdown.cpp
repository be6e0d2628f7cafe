/*
 * Runs a clock in a coroutine held by counting_, which ticks once per real second and writes the
 * new time to the text.
 */
#include "game/front_end/Countdown.h"

#include <chrono>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "game/core/TimeManager.h"

namespace game {

void Countdown::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void Countdown::OnEnable() {
    if (!toNextDay)
        return;
    const auto left = TimeManager::GetHowManyTimeToNextDay();
    // Each cast drops the fraction and the remainder moves on: 11107 seconds give 3 hours, 5
    // minutes and 7 seconds.
    const auto hours = std::chrono::duration_cast<std::chrono::hours>(left);
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(left - hours);
    const auto seconds = left - hours - minutes;
    StartCountingDown(static_cast<int>(hours.count()), static_cast<int>(minutes.count()),
                      static_cast<int>(seconds.count()));
}

void Countdown::StartCountingDown(int hours, int minutes, int seconds) {
    // Replaces the task of an earlier count, so two counts do not write to the same text.
    counting_ = Count(hours, minutes, seconds);
}

engine::Task<> Countdown::Count(int hours, int minutes, int seconds) {
    // Brings 25 down to 1 but leaves 24 as it is.
    while (hours > 24)
        hours -= 24;
    for (;;) {
        co_await scheduler_->Delay(1.0, engine::TimeBase::Real);
        // Borrows from the next unit: 1:0:0 becomes 0:59:59, and 0:0:0 wraps to 23:59:59, so the
        // loop has no end of its own.
        if (--seconds < 0) {
            seconds = 59;
            if (--minutes < 0) {
                minutes = 59;
                if (--hours < 0)
                    hours = 23;
            }
        }
        if (engine::Text* text = countdown.Get()) {
            text->SetText(std::to_string(hours) + ":" + std::to_string(minutes) + ":" +
                          std::to_string(seconds));
        }
    }
}

}  // namespace game
