/*
 * Tests the listed prefs keys once, at construction, and keeps the answer, so later writes cannot
 * change it.
 */
#include "game/meta/LocalDataMarkers.h"

#include <algorithm>

#include "engine/prefs/PlayerPrefs.h"

namespace game {

LocalDataMarkers::LocalDataMarkers(const engine::PlayerPrefs& prefs)
    : hadPrefsMarker_(std::any_of(kPrefsKeys.begin(), kPrefsKeys.end(),
                                  [&prefs](std::string_view key) { return prefs.HasKey(key); })) {}

}  // namespace game
