/*
 * Turns a stored pref into a time with a state, and a time back into text. Read sorts a key into
 * three outcomes, so a caller can tell a key that was not written from one whose text is damaged.
 * Write produces the ISO text that Read parses.
 */
#include "game/game_server/StoredLocalTime.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

StoredLocalTime StoredLocalTime::Read(const engine::PlayerPrefs& prefs, std::string_view key,
                                      std::string_view owner) {
    StoredLocalTime stored;
    if (!prefs.HasKey(key))
        return stored;
    const std::string text = prefs.GetString(key);
    if (const std::optional<engine::LocalDateTime> time = engine::LocalDateTime::ParseIso(text)) {
        stored.state = State::Present;
        stored.time = *time;
    } else {
        stored.state = State::Unreadable;
        engine::Log::Warning(std::string(owner) + ": the stored time '" + text + "' under '" +
                             std::string(key) + "' cannot be read");
    }
    return stored;
}

void StoredLocalTime::Write(engine::PlayerPrefs& prefs, std::string_view key,
                            const engine::LocalDateTime& time) {
    prefs.SetString(key, time.ToIsoString());
}

// The bound is inclusive: with hours = 24, a span of 86400 seconds passes and 86399 does not. The
// state is not consulted, so check for Present first.
bool StoredLocalTime::HoursPassed(const engine::LocalDateTime& now, double hours) const {
    return engine::SecondsBetween(time, now) >= hours * 3600;
}

}  // namespace game
