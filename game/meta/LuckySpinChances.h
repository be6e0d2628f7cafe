#pragma once

#include <string_view>

#include "engine/runtime/Clocks.h"

namespace engine {
class PlayerPrefs;
}

namespace game {

class DurableStep;

// Whether the day's free spin of the lucky wheel is still to be taken in this run:
// decided once, when the application starts, from the time of the last spin. A new
// day during the run gives no new spin until the next start.
class LuckySpinChances {
public:
    // The local date and time of the last spin; its presence also marks the phone as
    // holding a player's data.
    static constexpr std::string_view prefKey = "TIME_LUCKY_SPIN_PREVIOUS_ROTATE";

    LuckySpinChances(engine::PlayerPrefs& prefs, engine::LocalClock& clock);
    LuckySpinChances(const LuckySpinChances&) = delete;
    LuckySpinChances& operator=(const LuckySpinChances&) = delete;

    bool HasNormalChance1() const { return hasNormalChance1; }
    void SetHasNormalChance1(bool value) { hasNormalChance1 = value; }

    // The day rule: a chance unless the last spin was on today's calendar date. The
    // whole date counts, so the same day of another month gives a chance too; nothing
    // stored, or a text that cannot be read (logged), gives one.
    static bool IsChanceGiven(std::string_view stored, const engine::LocalDateTime& now);
    // Stores now as the time of the last spin, as a part of the step that pays it.
    void SaveUsingTime(DurableStep& step) const;

private:
    engine::LocalClock& clock_;  // engine service, for the run
    bool hasNormalChance1 = false;
};

}  // namespace game
