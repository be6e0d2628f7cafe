#pragma once

#include <string_view>

namespace game {

// The tutorials. A member's name is both its steps template's name and the key
// of its "played" preference row.
enum class ETutTypes : int {
    Tutorial_MainMenu = 0,
    Tutorial_OfflinePlay = 1,
    Tutorial_OnlinePlay = 2,
    Tutorial_Arenas = 3,
    Tutorial_ArenaDetail = 4,
    Tutorial_Profile = 5,
    Tutorial_Sudoku = 6,
};

constexpr std::string_view ToString(ETutTypes type) {
    switch (type) {
        case ETutTypes::Tutorial_MainMenu:
            return "Tutorial_MainMenu";
        case ETutTypes::Tutorial_OfflinePlay:
            return "Tutorial_OfflinePlay";
        case ETutTypes::Tutorial_OnlinePlay:
            return "Tutorial_OnlinePlay";
        case ETutTypes::Tutorial_Arenas:
            return "Tutorial_Arenas";
        case ETutTypes::Tutorial_ArenaDetail:
            return "Tutorial_ArenaDetail";
        case ETutTypes::Tutorial_Profile:
            return "Tutorial_Profile";
        case ETutTypes::Tutorial_Sudoku:
            return "Tutorial_Sudoku";
    }
    return {};
}

}  // namespace game
