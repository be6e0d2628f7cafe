#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class PlayerPrefs;
}

namespace game {

// What a repository found under the player-prefs key that holds its JSON.
enum class PrefsJsonState {
    Missing,   // no such key: first start
    Usable,    // parsed, and the repository accepted it
    SetAside,  // copied to "<key>.corrupt-<n>"; the repository starts from its defaults
};

// Reads the JSON text under `key` and gives it to parse, which throws when the content
// does not have the expected shape. Text that does not parse, or that parse refuses, is
// copied to the first free "<key>.corrupt-<n>" with an error line before anything can
// overwrite the key, so what the player had is never lost unseen.
PrefsJsonState LoadPrefsJson(engine::PlayerPrefs& prefs, std::string_view key,
                             const std::function<void(const nlohmann::json&)>& parse);

}  // namespace game
