/*
 * Plays a small three-answer level to check how shown cells are stored, restored and counted
 * towards a win, and what a hint costs. Showing a cell also updates a record in the preferences,
 * which is read back when the level opens, so tests that need a given record store it first. The
 * hint tests tap the button on the canvas, then compare cells, currency, events and shop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiGeometry.h"
#include "game/economy/PopupShop.h"
#include "game/word_game/Cell.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/LineWord.h"
#include "tests/game/word_game/WordGameTestRuntime.h"

namespace game {
namespace {

// سر (cells 1-2), درس (3-5), سرد (6-8): eight cells.
constexpr engine::Vec2 kArea{960, 610};
const GameLevelStructure kLevel{U"\u0633\u0631\u062F",
                                {U"\u0633\u0631", U"\u062F\u0631\u0633", U"\u0633\u0631\u062F"}};

// The record is compared as raw text, so the order of the numbers and the lack of spaces are
// checked too.
std::string Record(testing::GameplayRig& rig) {
    return rig.test.prefs().GetString(LevelProgress::prefKey);
}

TEST(RevealRecordSceneTest, AnInterruptedLevelComesBackAsItWasWithoutFlights) {
    testing::SceneRig rig;
    rig.Open(kLevel);
    for (const int cell : {1, 4, 5})
        rig.Grid().ShowCellByIndex(cell);
    EXPECT_EQ(Record(rig), "[1,4,5]");

    rig.Reload();
    EXPECT_EQ(rig.ShownCells(), (std::vector<int>{1, 4, 5}));
    for (const Cell* cell : rig.Grid().Cells()) {
        EXPECT_EQ(cell->letterText->ActiveSelf(), cell->isShown);
        EXPECT_EQ(cell->letterText->Parent(), &cell->GetGameObject());  // no flight
    }
    // Restored cells are recorded again, so the record keeps them.
    EXPECT_EQ(Record(rig), "[1,4,5]");
    // Cell 1 came from the record and cell 2 completes the two-cell first answer, so restored
    // cells must count towards a finished word. The new number goes to the end of the record, not
    // into sorted place.
    rig.Grid().ShowCellByIndex(2);
    EXPECT_EQ(Record(rig), "[1,4,5,2]");
    EXPECT_TRUE(rig.Grid().LineWords()[0]->IsShown());
}

TEST(RevealRecordSceneTest, ARecordThatDoesNotFitTheGridIsIgnored) {
    const struct {
        const char* record;
        const char* log;
    } cases[] = {
        {"not json", "not a list of cell numbers"},
        {"[1,\"2\"]", "not a list of cell numbers"},
        {"[1,9]", "does not have"},  // eight cells
        {"[0,1]", "does not have"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        testing::SceneRig rig;
        // Stored before the level opens, because that is when it is read. One bad entry rejects
        // the whole record: with "[1,9]" not even cell 1 is shown.
        rig.test.prefs().SetString(LevelProgress::prefKey, c.record);
        rig.Open(kLevel);
        EXPECT_TRUE(rig.test.log().Contains(c.log));
        EXPECT_TRUE(rig.ShownCells().empty());
        // The next reveal writes a record of this level.
        rig.Grid().ShowCellByIndex(3);
        EXPECT_EQ(Record(rig), "[3]");
    }
}

TEST(WinCheckTest, WaitsTwoSecondsThenDeclaresTheWinOnce) {
    testing::GridRig rig(kArea);
    // All eight cells are in the record, so the level is complete as soon as it loads and the wait
    // starts without a guess.
    rig.test.prefs().SetString(LevelProgress::prefKey, "[1,2,3,4,5,6,7,8]");
    rig.Load(kLevel);
    ASSERT_EQ(rig.ShownCells().size(), 8u);
    const double start = rig.Grid().startCheckingTime;
    // Stops at the last frame before the two seconds are up, so that the single step below crosses
    // the limit.
    while (rig.runtime.Time().time + engine::testing::TestRuntime::kFrame < start + 2)
        rig.test.Step();
    EXPECT_EQ(rig.Listeners().victories, 0);
    EXPECT_FALSE(rig.Grid().isWon);
    rig.test.Step();
    EXPECT_EQ(rig.Listeners().victories, 1);
    rig.test.Advance(1);
    EXPECT_EQ(rig.Listeners().victories, 1);
    // Guessing a word of a complete grid is a repeat.
    rig.events.clear();
    rig.Grid().CheckAnswer(U"\u0633\u0631");
    EXPECT_EQ(rig.events, std::vector<std::string>{"OnDuplicateGuess"});
}

TEST(WinCheckTest, ALevelWithoutAnswersIsNeverWon) {
    testing::GridRig rig(kArea);
    rig.Load({U"", {}});
    rig.test.Advance(3);
    EXPECT_EQ(rig.Listeners().victories, 0);
    EXPECT_TRUE(rig.test.log().ContainsAt(engine::LogLevel::Error, "no answers"));
}

engine::Vec2 HintButton(testing::SceneRig& rig) {
    return engine::CanvasPointOf(*rig.runtime.ActiveScene()->Find("WorldCanvas/Hint"));
}

// A hint costs 45: 100 leaves 55 and 45 leaves 0, while 44 stays untouched and opens the shop. The
// first answer fills cells 1 and 2, so the hint after it goes to cell 3.
TEST(HintTest, CostsFortyFiveAndShowsTheLowestHiddenCell) {
    const struct {
        const char* name;
        int zub;
        std::vector<std::u32string> guessedFirst;
        std::vector<int> shownAfter;
        int zubAfter;
        bool event;
        bool shop;
    } cases[] = {
        {"exactly enough", 45, {}, {1}, 0, true, false},
        {"after the first answer", 100, {U"\u0633\u0631"}, {1, 2, 3}, 55, true, false},
        {"one short: the shop instead", 44, {}, {}, 44, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::SceneRig rig(c.zub);
        rig.Open(kLevel);
        for (const auto& word : c.guessedFirst)
            rig.Grid().CheckAnswer(word);
        // Guesses raise events too, so the list is emptied to leave only what the tap causes.
        rig.events.clear();
        rig.test.Tap(HintButton(rig));
        EXPECT_EQ(rig.ShownCells(), c.shownAfter);
        EXPECT_EQ(rig.Zub().Quantity(), c.zubAfter);
        EXPECT_EQ(rig.events, c.event ? std::vector<std::string>{"Gameplay_OnUseHint"}
                                      : std::vector<std::string>{});
        EXPECT_EQ(rig.SceneContainer().Resolve<PopupShop>().IsOpened, c.shop);
        // The hinted letter shows in place, without a flight.
        if (c.event) {
            // The hinted cell has the highest number shown here. Cell numbers start at 1 and the
            // vector at 0, so cell 3 is element 2.
            const Cell* hinted =
                rig.Grid().Cells()[static_cast<std::size_t>(c.shownAfter.back() - 1)];
            EXPECT_EQ(hinted->letterText->Parent(), &hinted->GetGameObject());
        }
    }
}

TEST(HintTest, AGridWithNothingHiddenChargesNothing) {
    testing::SceneRig rig;
    rig.Open(kLevel);
    rig.Grid().ShowAllCells();
    rig.events.clear();
    rig.test.Tap(HintButton(rig));
    EXPECT_EQ(rig.Zub().Quantity(), 100);
    EXPECT_TRUE(rig.events.empty());
    EXPECT_TRUE(rig.test.log().Contains("there is no other hidden index!"));
}

}  // namespace
}  // namespace game
