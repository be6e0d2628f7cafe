/*
 * Answers two questions about the phone's local calendar: how long until midnight, and whether the
 * date has moved on since the stored previous play time. Nothing is kept between calls, and the
 * day test only reads the stored time.
 */
#include "game/core/TimeManager.h"

#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/Clocks.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameRuntime.h"
#include "game/core/PreviousPlayTime.h"

namespace game {

std::chrono::seconds TimeManager::GetHowManyTimeToNextDay() {
    const engine::LocalDateTime now = GameRuntime::Get().GetLocalClock().Now();
    // At 23:59:30 this gives 30 s; at exactly 00:00:00 it gives the full 24 h, not zero.
    return std::chrono::hours(24) - std::chrono::hours(now.hour) -
           std::chrono::minutes(now.minute) - std::chrono::seconds(now.second);
}

bool TimeManager::IsADayPassedFromPreviousPlay() {
    const std::string text = PreviousPlayTime::Ins().Load();
    if (text.empty())
        return true;
    const std::optional<engine::LocalDateTime> prev = engine::LocalDateTime::ParseIso(text);
    if (!prev) {
        engine::Log::Warning("TimeManager: the previous play time '" + text +
                             "' cannot be read; taken as none");
        return true;
    }
    const engine::LocalDateTime now = GameRuntime::Get().GetLocalClock().Now();
    // Field by field, not as one date: any later day has one larger field.
    if (prev->day < now.day)
        return true;
    // From 31 January to 1 February the day drops from 31 to 1, so the month decides; from 31
    // December to 1 January the year does.
    if (prev->month < now.month)
        return true;
    return prev->year < now.year;
}

}  // namespace game
