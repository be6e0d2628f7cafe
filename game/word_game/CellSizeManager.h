#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

namespace game {

// The side of one grid cell, shared by the rows, words and cells of the last
// laid-out grid.
struct CellSizeManager {
    static float CellSize() {
        if (!cellSize_)
            throw std::logic_error("Cell size has not been assigned");
        return *cellSize_;
    }
    static void SetCellSize(float size) { cellSize_ = size; }

private:
    static inline std::optional<float> cellSize_;
};

// The number of answers in each row of the last laid-out grid, top row first.
struct WordOrdersInRow {
    static inline std::vector<int> wordOrderInRows;
};

}  // namespace game
