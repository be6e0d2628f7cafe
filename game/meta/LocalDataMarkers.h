#pragma once

#include <array>
#include <string_view>

namespace engine {
class PlayerPrefs;
}

namespace game {

// Whether the phone held a player's data in player prefs when this run began.
// Taken when the application-wide container is built, before any service
// writes those keys: the main-currency wallet stores "zub" as soon as the
// database opens, also on a fresh phone, which would make every new player
// look like a returning one.
class LocalDataMarkers {
public:
    // Presence only, in the order tested.
    static constexpr std::array<std::string_view, 4> kPrefsKeys = {
        "TIME_LUCKY_SPIN_PREVIOUS_ROTATE", "zub", "owned-avatar", "bought-avatars"};

    explicit LocalDataMarkers(const engine::PlayerPrefs& prefs);

    bool HadPrefsMarker() const { return hadPrefsMarker_; }

private:
    bool hadPrefsMarker_ = false;
};

}  // namespace game
