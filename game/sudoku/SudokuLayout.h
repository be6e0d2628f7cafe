#pragma once

#include "engine/platform/Math.h"

namespace game {

// Where the Sudoku scene's pieces stand, in canvas units (1080 x 1920, y up,
// origin at the centre); the tutorial's steps point at them too.
struct SudokuLayout {
    static constexpr engine::Vec2 kBoardCentre{0, 170};
    static constexpr float kBoardSize = 972;
    // The board sprite's grid: 9 cells between inner edges 16 units in.
    static constexpr float kBoardInset = 16;
    static constexpr float kCellPitch = (kBoardSize - 2 * kBoardInset) / 9;
    static constexpr float kCellSize = kCellPitch - 4;

    // Pad keys: "1" to "5" on the upper row, "6" to "9" and the eraser below.
    static constexpr float kPadUpperRow = -420;
    static constexpr float kPadLowerRow = -580;
    static constexpr float kPadPitch = 200;
    static constexpr engine::Vec2 kKeySize{170, 150};

    static constexpr engine::Vec2 kTimerCentre{-330, 760};
    static constexpr engine::Vec2 kLampsCentre{310, 760};
    static constexpr float kLampPitch = 90;
    static constexpr engine::Vec2 kHintCentre{-400, -810};

    // The centre of cell `index` in board order (row by row from the top,
    // each row from the left).
    static constexpr engine::Vec2 CellCentre(int index) {
        const int row = index / 9;
        const int column = index % 9;
        const float left = kBoardCentre.x - kBoardSize / 2 + kBoardInset;
        const float top = kBoardCentre.y + kBoardSize / 2 - kBoardInset;
        return {left + kCellPitch * (column + 0.5f), top - kCellPitch * (row + 0.5f)};
    }
    // Key 0 is "1" ... key 8 is "9", key 9 the eraser.
    static constexpr engine::Vec2 KeyCentre(int key) {
        const int column = key % 5;
        return {kPadPitch * (column - 2), key < 5 ? kPadUpperRow : kPadLowerRow};
    }
};

}  // namespace game
