#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Log.h"
#include "game/word_game/GridLayout.h"

namespace game {
namespace {

struct PackCase {
    const char* name;
    std::vector<int> lengths;
    float width, height;
    float cellSize;
    std::vector<int> rows;
};

TEST(GridPackingTest, PacksRowsAndShrinksTheCellsUntilTheRowsFit) {
    const PackCase cases[] = {
        // 260 + 350 + 30 * 2 < 900, + 440 + 30 does not; 170 > 150 shrinks once.
        {"worked example", {3, 4, 5}, 900, 150, 70, {2, 1}},
        {"one answer", {5}, 900, 150, 80, {1}},
        {"two-letter words fill a row", {2, 2, 2, 2, 3, 4}, 900, 1000, 80, {4, 2}},
        // 260 + 30 + 260 + 30 == 580: the strict test closes the row.
        {"sum equal to the width closes the row", {3, 3}, 580, 1000, 80, {1, 1}},
        {"one unit wider fits both", {3, 3}, 581, 1000, 80, {2}},
        // Two rows at 80 are 170 high.
        {"height exactly the rows' height fits", {3, 4, 5}, 900, 170, 80, {2, 1}},
        {"one unit less shrinks", {3, 4, 5}, 900, 169, 70, {2, 1}},
        // 12 letters are 1070 wide: an empty row comes first, the word overflows.
        {"first word wider than the area", {12}, 900, 1000, 80, {0, 1}},
        {"no answers, no rows", {}, 900, 150, 80, {}},
    };
    for (const auto& c : cases) {
        const GridPacking packing = GridLayout::Pack(c.lengths, c.width, c.height);
        EXPECT_EQ(packing.cellSize, c.cellSize) << c.name;
        EXPECT_EQ(packing.wordOrderInRows, c.rows) << c.name;
    }
}

TEST(GridPackingTest, StopsAtTheSmallestCellSizeWithALogLine) {
    engine::LogCapture log;
    // Three rows of 3 letters never fit 20 units of height.
    const GridPacking packing = GridLayout::Pack({3, 3, 3}, 100, 20);
    EXPECT_EQ(packing.cellSize, GridLayout::kSmallestCellSize);
    EXPECT_EQ(packing.wordOrderInRows, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "do not fit"));
}

TEST(GridPlacementTest, RowsFillTheAreaFromTheTopMarkerDown) {
    struct Case {
        float cellSize;
        int rows;
        float height;
        std::vector<float> centres;
    };
    const Case cases[] = {
        {70, 2, 150, {-35, -115}},        // the worked example: gap 10
        {80, 1, 150, {-40}},              // one row stands at the top
        {40, 3, 200, {-20, -100, -180}},  // gap 40; the last row ends at -200
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridLayout::RowCentres(0, c.cellSize, c.rows, c.height), c.centres);
    EXPECT_EQ(GridLayout::RowCentres(500, 80, 1, 150), std::vector<float>{460});
}

TEST(GridPlacementTest, WordsRunFromTheRightEdgeJustifiedAcrossTheRow) {
    // The worked example's top row: 3 and 4 letters at 70 in 900.
    const std::vector<float> widths = {GridLayout::WordWidth(3, 70), GridLayout::WordWidth(4, 70)};
    EXPECT_EQ(widths, (std::vector<float>{230, 310}));
    const std::vector<float> edges = GridLayout::WordRightEdges(widths, 450, 900);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0], 450);               // the shorter, first answer is rightmost
    EXPECT_EQ(edges[1] - widths[1], -450);  // the last one ends on the left edge
    // Three words: equal gaps.
    const std::vector<float> three = GridLayout::WordRightEdges({100, 100, 100}, 200, 400);
    EXPECT_EQ(three, (std::vector<float>{200, 50, -100}));
    EXPECT_TRUE(GridLayout::WordRightEdges({100}, 200, 400).empty());
}

TEST(GridPlacementTest, CellsStepLeftByACellAndTheGap) {
    EXPECT_EQ(GridLayout::CellCentre(0, -35, 70), -35);
    EXPECT_EQ(GridLayout::CellCentre(1, -35, 70), -115);
    EXPECT_EQ(GridLayout::CellCentre(2, -35, 70), -195);
    // The last cell's left edge is the word's: -35 - 160 - 35 == -230.
    EXPECT_EQ(GridLayout::CellCentre(2, -35, 70) - 35, -GridLayout::WordWidth(3, 70));
}

}  // namespace
}  // namespace game
