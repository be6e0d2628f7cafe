/*
 * Answers whether the free spin is available by comparing the stored time of the last spin with
 * the local clock once, at construction; later changes come only through the setter, while the
 * stored time is written through the caller's step.
 */
#include "game/meta/LuckySpinChances.h"

#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/DurableStep.h"

namespace game {

LuckySpinChances::LuckySpinChances(engine::PlayerPrefs& prefs, engine::LocalClock& clock)
    : clock_(clock) {
    hasNormalChance1 = IsChanceGiven(prefs.GetString(prefKey), clock_.Now());
}

bool LuckySpinChances::IsChanceGiven(std::string_view stored, const engine::LocalDateTime& now) {
    if (stored.empty())
        return true;
    const std::optional<engine::LocalDateTime> last = engine::LocalDateTime::ParseIso(stored);
    if (!last) {
        engine::Log::Warning("LuckySpinChances: the last spin '" + std::string(stored) +
                             "' cannot be read; taken as none");
        return true;
    }
    // Calendar days are compared, not elapsed hours: a spin at 23:50 allows another at 00:10.
    return last->Date() != now.Date();
}

void LuckySpinChances::SaveUsingTime(DurableStep& step) const {
    // One fixed format whatever the phone's language, so the next start reads it back.
    step.SetString(prefKey, clock_.Now().ToIsoString());
}

}  // namespace game
