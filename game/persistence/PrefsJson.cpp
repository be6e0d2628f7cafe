/*
 * Loads one JSON value from the preferences through a caller's callback, and turns a failed parse
 * or a refusal by the callback into a backup copy plus a state the caller can act on.
 */
#include "game/persistence/PrefsJson.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace game {

PrefsJsonState LoadPrefsJson(engine::PlayerPrefs& prefs, std::string_view key,
                             const std::function<void(const nlohmann::json&)>& parse) {
    if (!prefs.HasKey(key))
        return PrefsJsonState::Missing;
    const std::string text = prefs.GetString(key);
    try {
        parse(nlohmann::json::parse(text));
        return PrefsJsonState::Usable;
    } catch (const std::exception& e) {
        std::string aside;
        for (int n = 1;; ++n) {
            aside = std::string(key) + ".corrupt-" + std::to_string(n);
            if (!prefs.HasKey(aside))
                break;
        }
        // The original key is not touched here, so its text stays until something writes that key.
        // With copies 1 and 2 already present, the loop above stops at 3.
        prefs.SetString(aside, text);
        engine::Log::Error("PrefsJson: '" + std::string(key) + "' cannot be used (" + e.what() +
                           "); kept as '" + aside + "', starting from the defaults");
        return PrefsJsonState::SetAside;
    }
}

}  // namespace game
