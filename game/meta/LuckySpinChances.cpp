#include "game/meta/LuckySpinChances.h"

#include <optional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

LuckySpinChances::LuckySpinChances(engine::PlayerPrefs& prefs, engine::LocalClock& clock)
    : prefs_(prefs), clock_(clock) {
    hasNormalChance1 = IsChanceGiven(prefs_.GetString(prefKey), clock_.Now());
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
    return last->Date() != now.Date();
}

void LuckySpinChances::SaveUsingTime() {
    // One fixed format whatever the phone's language, so the next start reads it back.
    prefs_.SetString(prefKey, clock_.Now().ToIsoString());
}

}  // namespace game
