#pragma once

#include <cstdint>

#include "engine/runtime/Clocks.h"
#include "game/core/SimpleSingleton.h"

namespace game {

class DurableStep;

// The free-coin videos watched today, at most kDailyChances a local calendar day.
// Kept in two preference rows: the local time of the last save and the count. Saved
// when a chance is used and on every focus loss and quit. The database must be open
// at the first use.
class FreeCoinAdCounter : public SimpleSingleton<FreeCoinAdCounter> {
public:
    static constexpr std::int32_t kDailyChances = 2;

    bool HasChance();
    void UseChance();
    // The same as a part of a step (with the video's prize).
    void UseChance(DurableStep& step);
    std::int32_t UsedChanceQuantity() const { return _usedChanceQuantity; }

    // The count saved today, else 0.
    void LoadChanceQuantity();
    void SaveFreeCoinAdCounter();

protected:
    void Init() override;

private:
    // A run that goes past midnight starts the new day at 0.
    void StartTheDayAfresh();

    std::int32_t _usedChanceQuantity = 0;
    engine::LocalDateTime countDate_;  // the local date the count belongs to
};

}  // namespace game
