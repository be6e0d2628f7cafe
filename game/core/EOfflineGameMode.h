#pragma once

namespace game {

// The offline game the map and the gameplay scenes serve.
enum class EOfflineGameMode : int {
    Sudoku = 0,
    WordGame = 1,
};

}  // namespace game
