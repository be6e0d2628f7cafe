#pragma once

#include <chrono>

namespace game {

// Day rules on the phone's local date and time.
struct TimeManager {
    // Until the next local midnight: 24 h minus the time of day in whole seconds.
    static std::chrono::seconds GetHowManyTimeToNextDay();
    // Whether a new calendar day has begun since the stored previous play time;
    // true when none is stored, or what is stored cannot be read.
    static bool IsADayPassedFromPreviousPlay();
};

}  // namespace game
