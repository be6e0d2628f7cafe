/*
 * Compile-time constants for spacing, hint prices, offline prizes and the last level, read without
 * an instance.
 */
#pragma once

#include <string_view>

namespace game {

// Tuning numbers.
struct Configs {
    static constexpr int CELL_HORIZONTAL_SPACE = 10;
    static constexpr int WORD_LEAST_HORIZONTAL_SPACE = 30;
    static constexpr int WORD_LEAST_VERTICAL_SPACE = 10;
    static constexpr int HINT_PRICE = 45;
    // Separate from HINT_PRICE, so changing one price leaves the other as it is.
    static constexpr int SUDOKU_HINT_PRICE = 20;
    static constexpr int OFFLINE_LEVEL_GOLD_PRIZE = 8;
    static constexpr int OFFLINE_LEVEL_XP_PRIZE = 10;
    static constexpr int fontSizeInDiskMainScene = 40;
    // The database file is this name plus ".db".
    static constexpr std::string_view DB_NAME = "Quorel";
    static constexpr int OFFLINE_SEASON_GOLD_PRIZE = 90;
    static constexpr int LAST_LEVEL = 1859;
};

}  // namespace game
