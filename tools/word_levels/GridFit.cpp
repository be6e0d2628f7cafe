/*
 * Finds the cell size for a level's answer grid by trial: GridCellSize shrinks the cell while the
 * rows that RowCount packs, shortest words first, are too tall.
 */
#include "tools/word_levels/GridFit.h"

#include <algorithm>

namespace word_levels {

namespace {

constexpr int kFirstCell = 80;
constexpr int kCellStep = 10;
constexpr int kCellGap = 10;
constexpr int kWordRoom = 30;
constexpr int kRowGap = 10;

int RowCount(std::vector<int> lengths, int cell) {
    std::sort(lengths.begin(), lengths.end());
    int rows = 1;
    int used = 0;
    for (const int n : lengths) {
        const int width = n * cell + (n - 1) * kCellGap;
        if (kGridWidth > static_cast<float>(width + used + kWordRoom)) {
            used += width + kWordRoom;
        } else {
            ++rows;  // a first word that is too wide leaves an empty row before its own
            used = width + kWordRoom;
        }
    }
    return rows;
}

}  // namespace

int GridCellSize(const std::vector<int>& answerLengths) {
    int cell = kFirstCell;
    while (cell > kCellStep) {
        const int rows = RowCount(answerLengths, cell);
        // Six rows at 80 need 530 and are too tall; six rows at 70 take exactly 470, which still
        // fits. A cell of 10 is returned without this check.
        if (!(kGridHeight < static_cast<float>(rows * cell + (rows - 1) * kRowGap))) {
            break;
        }
        cell -= kCellStep;
    }
    return cell;
}

}  // namespace word_levels
