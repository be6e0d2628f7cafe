#pragma once

#include <vector>

namespace game {

// The packing of a level's answers into rows and the cell size that lets the
// rows fit the grid area.
struct GridPacking {
    // The side of one square cell.
    float cellSize = 0;
    // Answers per row, top row first; sums to the number of answers.
    std::vector<int> wordOrderInRows;
};

// The arithmetic of the answer grid, apart from its objects: the packing, the
// rows' vertical places, the words' places in a row and the cells' places in a
// word. Units are the grid area's; x grows to the right, y upwards. Words and
// letters run right to left, as Persian is read.
struct GridLayout {
    static constexpr float kFirstCellSize = 80;
    static constexpr float kCellSizeStep = 10;
    // Below this the cells would be unreadable or vanish; the packing stops here.
    static constexpr float kSmallestCellSize = 10;

    // n cells and the n - 1 gaps between them.
    static float WordWidth(int letters, float cellSize);
    // Rows of words whose widths (plus the least room per word) stay strictly
    // under areaWidth, the cell size shrunk until the rows fit areaHeight.
    // The lengths are in the order the rows take the answers (ascending).
    static GridPacking Pack(const std::vector<int>& answerLengths, float areaWidth,
                            float areaHeight);
    // The row count's height at a cell size, as the fit test reads it.
    static int RowsHeight(int rows, float cellSize);

    // The y of each row's centre, from the top marker down, spread so that the
    // rows fill areaHeight.
    static std::vector<float> RowCentres(float topY, float cellSize, int rows, float areaHeight);
    // The x of each word's right edge in a row of two or more words, first word
    // at rightMostX, justified across areaWidth.
    static std::vector<float> WordRightEdges(const std::vector<float>& wordWidths, float rightMostX,
                                             float areaWidth);
    // The x of cell i's centre, cell 0 at rightMostX.
    static float CellCentre(int index, float rightMostX, float cellSize);
};

}  // namespace game
