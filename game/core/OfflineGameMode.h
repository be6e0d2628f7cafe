#pragma once

#include <string_view>

#include "game/core/EOfflineGameMode.h"
#include "game/core/SimpleSingleton.h"

namespace game {

// The offline game chosen in the menu, for the rest of the run (not stored); Sudoku
// until a choice is made.
class OfflineGameMode : public SimpleSingleton<OfflineGameMode> {
public:
    EOfflineGameMode GameMode = EOfflineGameMode::Sudoku;

    // The progression counter of the chosen game; throws std::logic_error for a value
    // outside the enumeration.
    std::string_view GetProgressionKey() const;
    // The name of the chosen game's scene; throws std::logic_error likewise.
    std::string_view GetSceneName() const;
};

}  // namespace game
