/*
 * Loads levels into a word grid scene and checks where rows, words and cells end up and which
 * numbers the cells get. A GridRig supplies the scene for an area of a given size, and its Load
 * returns the laid-out WordRegion. The packed cell size and the words per row are reached
 * statically through CellSizeManager and WordOrdersInRow, not through the grid, so they are read
 * right after the load they belong to.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/di/DependencyInjection.h"
#include "engine/di/SceneContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/word_game/Cell.h"
#include "game/word_game/CellSizeManager.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/WordGameTemplates.h"
#include "game/word_game/WordRegion.h"
#include "game/word_game/WordRegionRow.h"
#include "tests/game/word_game/WordGameTestRuntime.h"

namespace game {
namespace {

using testing::GridRig;

struct CellSpot {
    int index;
    char32_t letter;
    engine::Vec2 centre;
};

// Flattens the grid to plain values in the order of Cells(), so entry i and grid.Cells()[i] are
// the same cell.
std::vector<CellSpot> Spots(const WordRegion& grid) {
    std::vector<CellSpot> spots;
    for (const Cell* cell : grid.Cells())
        spots.push_back({cell->index, cell->letter, cell->GetTransform().Position()});
    return spots;
}

TEST(GridSceneTest, TheWorkedExampleLaysOutRightToLeftAndNumbersRowsThenWordsThenLetters) {
    GridRig rig({900, 150});
    // 3, 4 and 5 letters: at 70 the rows are [2, 1] and fill the 150 exactly.
    const WordRegion& grid = rig.Load(
        {U"\u0633\u0631\u062F\u0627",
         {U"\u0633\u0631\u062F", U"\u062F\u0631\u0633\u0627", U"\u0622\u0633\u0631\u062F\u0627"}});
    // At 80 two rows and a gap of 10 need 170 units, more than the 150 there are; at 70 they need
    // 2 * 70 + 10 = 150.
    EXPECT_EQ(CellSizeManager::CellSize(), 70);
    EXPECT_EQ(WordOrdersInRow::wordOrderInRows(), (std::vector<int>{2, 1}));
    ASSERT_EQ(grid.wordRegionRows.size(), 2u);

    // The area's top is at 75: row centres 40 and -40 (gap 10). The top row's
    // first (3-letter) word starts at the right edge; the second is pushed to
    // the left edge; the lone word of the second row is centred.
    const std::vector<CellSpot> expected = {
        {1, U'\u0633', {415, 40}},  {2, U'\u0631', {335, 40}},   {3, U'\u062F', {255, 40}},
        {4, U'\u062F', {-175, 40}}, {5, U'\u0631', {-255, 40}},  {6, U'\u0633', {-335, 40}},
        {7, U'\u0627', {-415, 40}}, {8, U'\u0622', {160, -40}},  {9, U'\u0633', {80, -40}},
        {10, U'\u0631', {0, -40}},  {11, U'\u062F', {-80, -40}}, {12, U'\u0627', {-160, -40}},
    };
    // The first centre is half a cell in from the right edge, 450 - 35 = 415, and the next is 70 +
    // 10 further left. The 4-letter word is 310 wide, so it starts at -450 + 310 - 35 = -175. The
    // 5-letter word is 390 wide and centred, so it starts at 195 - 35 = 160.
    const std::vector<CellSpot> spots = Spots(grid);
    ASSERT_EQ(spots.size(), expected.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(spots[i].index, expected[i].index) << i;
        EXPECT_EQ(spots[i].letter, expected[i].letter) << i;
        EXPECT_NEAR(spots[i].centre.x, expected[i].centre.x, 1e-3f) << i;
        EXPECT_NEAR(spots[i].centre.y, expected[i].centre.y, 1e-3f) << i;
        EXPECT_EQ(grid.Cells()[i]->GetTransform().Size(), (engine::Vec2{70, 70})) << i;
    }
    // The cell shows the stored آ; guesses are compared with ا.
    const LineWord* last = grid.LineWords().back();
    EXPECT_EQ(last->answer.front(), U'\u0622');
    EXPECT_EQ(last->answerToCheck.front(), U'\u0627');
    EXPECT_EQ(grid.Cells()[7]->letterText1->GetText(), "\u0622");
    // The counter is left at the last number given, not at the next one.
    EXPECT_EQ(rig.Progress().indexToGive, 12);
}

TEST(GridSceneTest, AWordWiderThanTheAreaGetsARowOfItsOwnAfterAnEmptyOne) {
    GridRig rig({900, 1000});
    // Twelve letters at 80 take 12 * 80 + 11 * 10 = 1070 units, 170 more than the area, so 85
    // stick out on either side.
    const WordRegion& grid = rig.Load({U"x", {std::u32string(12, U'\u0628')}});
    EXPECT_EQ(WordOrdersInRow::wordOrderInRows(), (std::vector<int>{0, 1}));
    ASSERT_EQ(grid.wordRegionRows.size(), 2u);
    EXPECT_TRUE(grid.wordRegionRows[0]->lineWords.empty());
    ASSERT_EQ(grid.LineWords().size(), 1u);
    // Centred in the second row: it overflows both edges alike.
    EXPECT_EQ(grid.LineWords()[0]->GetTransform().Position().x, 0);
    EXPECT_EQ(grid.Cells().size(), 12u);
}

TEST(GridSceneTest, LevelsOf255CellsOrMoreAreRefused) {
    GridRig rig({900, 600});
    const std::vector<std::u32string> answers(51, U"\u0633\u0631\u062F\u0627\u0628");  // 255 cells
    const WordRegion& grid = rig.Load({U"\u0633\u0631\u062F\u0627\u0628", answers});
    // A count of exactly 255 is already refused, and the grid stays without rows and cells instead
    // of being partly filled.
    EXPECT_TRUE(rig.test.log().ContainsAt(engine::LogLevel::Error, "255 cells is refused"));
    EXPECT_TRUE(grid.wordRegionRows.empty());
    EXPECT_TRUE(grid.Cells().empty());
}

TEST(GridSceneTest, CellNumbersAreTheSameOnEveryLoad) {
    // Equal lengths keep the loader's order; numbering follows rows, words and letters.
    const GameLevelStructure level{
        U"\u0628\u0627\u062A\u06A9",
        {U"\u0628\u0627", U"\u0622\u0628", U"\u0628\u062A", U"\u062A\u06A9", U"\u062A\u0627\u0628",
         U"\u06A9\u062A\u0627\u0628"}};
    // Each run has a rig of its own, so the second numbering cannot lean on the first grid.
    const auto mapping = [&level] {
        GridRig rig({900, 600});
        std::vector<std::pair<int, std::u32string>> numbers;
        for (const LineWord* word : rig.Load(level).LineWords()) {
            for (const auto& cell : word->cells)
                numbers.emplace_back(cell->index, word->answer);
        }
        return numbers;
    };
    const auto first = mapping();
    // Four words of 2 letters, one of 3 and one of 4 make 15 cells.
    ASSERT_EQ(first.size(), 15u);
    EXPECT_EQ(first, mapping());
    // Two equal runs could still share the same mistake; this pins the numbers to 1 to 15 in grid
    // order.
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].first, static_cast<int>(i) + 1);
}

}  // namespace
}  // namespace game
