/*
 * Computes the answer grid's sizes and positions: Pack tries cell sizes from large to small, and
 * at each one PackRows splits the sorted word widths into rows, until the rows are low enough. The
 * remaining functions spread rows, words and cells from the sizes they are given. Nothing is kept
 * between calls, so one grid must use the same cell size throughout.
 */
#include "game/word_game/GridLayout.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "game/core/Configs.h"

namespace game {

float GridLayout::WordWidth(int letters, float cellSize) {
    return static_cast<float>(letters) * cellSize +
           static_cast<float>((letters - 1) * Configs::CELL_HORIZONTAL_SPACE);
}

int GridLayout::RowsHeight(int rows, float cellSize) {
    return static_cast<int>(static_cast<float>(rows) * cellSize +
                            static_cast<float>((rows - 1) * Configs::WORD_LEAST_VERTICAL_SPACE));
}

namespace {

// Fills rows greedily from the shortest word and returns only counts, so answers must be handed
// out in the same ascending order. With a room of 20 and an area of 500, widths 100, 200 and 300
// test as 120, 340 and 660; the last does not fit, giving rows of 2 and 1.
std::vector<int> PackRows(const std::vector<int>& answerLengths, float areaWidth, float cellSize) {
    std::vector<int> widths;
    widths.reserve(answerLengths.size());
    for (const int length : answerLengths)
        widths.push_back(static_cast<int>(GridLayout::WordWidth(length, cellSize)));
    std::sort(widths.begin(), widths.end());

    constexpr int room = Configs::WORD_LEAST_HORIZONTAL_SPACE;
    std::vector<int> rows;
    int acc = 0;
    int k = 0;
    for (const int w : widths) {
        if (areaWidth > static_cast<float>(w + acc + room)) {
            ++k;
            acc += w + room;
        } else {
            // A first word that does not fit closes an empty row before its own.
            rows.push_back(k);
            k = 1;
            acc = w + room;
        }
    }
    rows.push_back(k);
    return rows;
}

}  // namespace

GridPacking GridLayout::Pack(const std::vector<int>& answerLengths, float areaWidth,
                             float areaHeight) {
    GridPacking packing;
    packing.cellSize = kFirstCellSize;
    // PackRows would turn an empty list into one row of zero words.
    if (answerLengths.empty())
        return packing;
    float cellSize = kFirstCellSize;
    while (true) {
        packing.wordOrderInRows = PackRows(answerLengths, areaWidth, cellSize);
        const int rows = static_cast<int>(packing.wordOrderInRows.size());
        if (!(areaHeight < static_cast<float>(RowsHeight(rows, cellSize))))
            break;
        // Counting down from 80 by 10, the last size tried is 10; the packing made there is kept
        // although it is too high.
        if (cellSize - kCellSizeStep < kSmallestCellSize) {
            engine::Log::Warning("WordRegion: " + std::to_string(answerLengths.size()) +
                                 " answers do not fit a grid area of " +
                                 std::to_string(static_cast<int>(areaWidth)) + " by " +
                                 std::to_string(static_cast<int>(areaHeight)) +
                                 "; the cells stay at the smallest size, " +
                                 std::to_string(static_cast<int>(cellSize)));
            break;
        }
        cellSize -= kCellSizeStep;
    }
    packing.cellSize = cellSize;
    return packing;
}

std::vector<float> GridLayout::RowCentres(float topY, float cellSize, int rows, float areaHeight) {
    std::vector<float> centres;
    // Three rows of 80 in a height of 500 leave gaps of (500 - 240) / 2 = 130; from a topY of 250
    // the centres are 210, 0 and -210. A single row has no gap and stays at the top.
    const float gap = rows >= 2 ? (areaHeight - cellSize * static_cast<float>(rows)) /
                                      static_cast<float>(rows - 1)
                                : 0;
    float y = topY - 0.5f * cellSize;
    for (int i = 0; i < rows; ++i) {
        centres.push_back(y);
        y -= gap + cellSize;
    }
    return centres;
}

std::vector<float> GridLayout::WordRightEdges(const std::vector<float>& wordWidths,
                                              float rightMostX, float areaWidth) {
    std::vector<float> edges;
    if (wordWidths.size() < 2)
        return edges;
    float total = 0;
    for (const float w : wordWidths)
        total += w;
    // Needs two words, or it would divide by zero. Widths 100 and 200 in an area of 500 leave 200
    // between them; from 250 the edges are 250 and -50.
    const float spacing = (areaWidth - total) / static_cast<float>(wordWidths.size() - 1);
    float x = rightMostX;
    for (const float w : wordWidths) {
        edges.push_back(x);
        x -= spacing + w;
    }
    return edges;
}

float GridLayout::CellCentre(int index, float rightMostX, float cellSize) {
    return rightMostX - static_cast<float>(index) * (cellSize + Configs::CELL_HORIZONTAL_SPACE);
}

}  // namespace game
