/*
 * Texts that identify stored player prefs: the constants can be renamed freely, but a changed text
 * no longer finds what was saved under the old one.
 */
#pragma once

#include <string_view>

namespace game {

// Player-prefs key names.
struct PREF_KEY {
    static constexpr std::string_view LAST_SUBMITTED_OFFLINE_LVL_FOR_OFFLINE_LEVEL_LIMITATION =
        "LastSubmittedOfflineLevelForOfflineLevelLimitation";
    static constexpr std::string_view AD_PER_ARENA_1_OPENING = "AdPerArena1Opening";
    static constexpr std::string_view AD_PER_ARENA_2_OPENING = "AdPerArena2Opening";
    static constexpr std::string_view AD_PER_ARENA_3_OPENING = "AdPerArena3Opening";
    static constexpr std::string_view HAS_SUDOKU_LEVELS_ORDERED = "HasSudokuLevelsOrdered";
};

}  // namespace game
