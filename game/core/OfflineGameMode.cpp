/*
 * Maps the current GameMode to a progression counter and to a scene name through two parallel
 * switches with one shared failure path. A new mode needs a case in both, or the missing one
 * throws.
 */
#include "game/core/OfflineGameMode.h"

#include <stdexcept>
#include <string>

#include "game/core/ESceneNames.h"
#include "game/core/Progression.h"

namespace game {
namespace {

// Being noreturn, it lets both callers end without a return value after the switch; the message
// carries the mode's numeric value.
[[noreturn]] void NotSupported(EOfflineGameMode mode) {
    throw std::logic_error("OfflineGameMode: game mode " + std::to_string(static_cast<int>(mode)) +
                           " is not supported");
}

}  // namespace

std::string_view OfflineGameMode::GetProgressionKey() const {
    switch (GameMode) {
        case EOfflineGameMode::WordGame:
            return Progression::PLAYING_OFFLINE;
        case EOfflineGameMode::Sudoku:
            return Progression::OFFLINE_SUDOKU_LEVEL;
    }
    NotSupported(GameMode);
}

std::string_view OfflineGameMode::GetSceneName() const {
    switch (GameMode) {
        case EOfflineGameMode::WordGame:
            return ToString(ESceneNames::OfflineGameplay);
        case EOfflineGameMode::Sudoku:
            return ToString(ESceneNames::OfflineSudokuGameplay);
    }
    NotSupported(GameMode);
}

}  // namespace game
