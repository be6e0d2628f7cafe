#pragma once

#include <optional>
#include <string_view>

#include "engine/runtime/Clocks.h"

namespace engine {
class PlayerPrefs;
}

namespace game {

// A phone-local time kept as text in player prefs, in the engine's fixed ISO
// form, so it reads back the same whatever the phone's language.
struct StoredLocalTime {
    enum class State { Missing, Unreadable, Present };

    State state = State::Missing;
    engine::LocalDateTime time;  // when Present

    // An unreadable text is logged with the key and the owner's name.
    static StoredLocalTime Read(const engine::PlayerPrefs& prefs, std::string_view key,
                                std::string_view owner);
    static void Write(engine::PlayerPrefs& prefs, std::string_view key,
                      const engine::LocalDateTime& time);

    // Whether at least `hours` have passed from the stored time to now.
    bool HoursPassed(const engine::LocalDateTime& now, double hours) const;
};

}  // namespace game
