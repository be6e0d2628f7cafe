/*
 * Tests the Sudoku board, the rules around it, the cell selection and the lock after a wrong
 * guess, without any engine or stored data. A board is made from a puzzle and its solution, and
 * then changes through Restore, Guess, ClearWrong and Fill. Whether a cell can still change
 * follows from comparing what it shows with the solution: given and rightly filled cells are
 * fixed, empty and wrong ones are open. Most tests start from a fresh board, so their cases do not
 * affect one another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/sudoku/SudokuBoard.h"
#include "game/sudoku/SudokuRules.h"
#include "game/sudoku/SudokuSelection.h"

namespace game {
namespace {

// The first shipped level.
const std::string kQuiz =
    ".2465.87376.3...19...9.7.4....5..4.2493....675..46..98851.....42..1..3..63..42751";
const std::string kAnswer =
    "924651873765384219318927645186579432493218567572463198851736924247195386639842751";

// Dereferences without a check, so the two texts above have to be a valid level; the first test
// covers that.
SudokuBoard Level() {
    return *SudokuBoard::FromLevel(kQuiz, kAnswer);
}

// Takes the text by value, so the shared constants stay as they are.
std::string With(std::string text, int cell, char c) {
    text[cell] = c;
    return text;
}

TEST(SudokuBoardTest, LevelStringsAreValidatedBeforeAnyCellIsSetUp) {
    struct Case {
        const char* name;
        std::string quiz;
        std::string answer;
        bool valid;
    };
    // Each bad case breaks a single condition. The multibyte one has 79 characters plus two bytes,
    // which makes 81, so the length passes and the check of the characters has to reject it. In
    // the last one cell 1 shows 3 where the solution has 2.
    const Case cases[] = {
        {"shipped level", kQuiz, kAnswer, true},
        {"short puzzle", kQuiz.substr(0, 80), kAnswer, false},
        {"long solution", kQuiz, kAnswer + "1", false},
        {"zero digit", With(kQuiz, 0, '0'), kAnswer, false},
        {"letter", kQuiz, With(kAnswer, 5, 'x'), false},
        {"multibyte text", kQuiz.substr(0, 79) + "\xdb\xb1", kAnswer, false},
        {"empty solution cell", kQuiz, With(kAnswer, 0, '.'), false},
        {"given differs from solution", With(kQuiz, 1, '3'), kAnswer, false},
    };
    for (const Case& c : cases) {
        std::string problem;
        EXPECT_EQ(SudokuBoard::FromLevel(c.quiz, c.answer, &problem).has_value(), c.valid)
            << c.name;
        // The problem text is filled exactly when the level is refused, so callers can log it
        // without a further check.
        EXPECT_EQ(problem.empty(), c.valid) << c.name;
    }
}

TEST(SudokuBoardTest, FreshBoardShowsThePuzzle) {
    const SudokuBoard board = Level();
    EXPECT_EQ(board.ProgressText(), kQuiz);
    EXPECT_TRUE(board.IsEmpty(0));
    EXPECT_TRUE(board.IsVariable(0));
    EXPECT_TRUE(board.IsGiven(1));
    EXPECT_FALSE(board.IsVariable(1));
    EXPECT_EQ(board.FirstEmpty(), 0);
    EXPECT_FALSE(board.IsSolved());
}

TEST(SudokuBoardTest, RestoreBringsRightDigitsBackFixedAndKeepsWrongOnesChangeable) {
    // Cell 0 right, cell 5 wrong, cell 11 empty as in the puzzle.
    const std::string saved = With(With(kQuiz, 0, '9'), 5, '2');
    SudokuBoard board = Level();
    ASSERT_TRUE(board.Restore(saved));
    EXPECT_EQ(board.ProgressText(), saved);
    EXPECT_FALSE(board.IsVariable(0));
    EXPECT_TRUE(board.IsVariable(5));
    EXPECT_EQ(board.Current(5), '2');
    EXPECT_TRUE(board.IsVariable(11));
    EXPECT_TRUE(board.IsGiven(1));
    // Cell 5 is skipped although its digit is wrong, because a cell that shows something is not
    // empty.
    EXPECT_EQ(board.FirstEmpty(), 11);
}

TEST(SudokuBoardTest, ForeignOrMalformedSavedBoardIsIgnored) {
    struct Case {
        const char* name;
        std::string saved;
    };
    const Case cases[] = {
        {"truncated", kQuiz.substr(0, 40)},
        {"bad character", With(kQuiz, 0, 'a')},
        // The one slot held another level: a given digit differs.
        {"another level's board", With(kQuiz, 1, '7')},
        {"given erased", With(kQuiz, 1, '.')},
    };
    for (const Case& c : cases) {
        SudokuBoard board = Level();
        std::string problem;
        EXPECT_FALSE(board.Restore(c.saved, &problem)) << c.name;
        EXPECT_FALSE(problem.empty()) << c.name;
        // A refused text leaves the board as it was, with no part of it applied, so the caller can
        // simply play on from the puzzle.
        EXPECT_EQ(board.ProgressText(), kQuiz) << c.name;
    }
}

TEST(SudokuBoardTest, GuessesOnCellsByKind) {
    struct Case {
        const char* name;
        int cell;
        char guess;
        EGuessResult result;
        char shows;
        bool stillVariable;
    };
    // A wrong digit is shown but leaves the cell open, while a right one closes it. Erasing a cell
    // that is already empty still reports Erased, not Refused.
    const Case cases[] = {
        {"given cell", 1, '5', EGuessResult::Refused, '2', false},
        {"right digit", 0, '9', EGuessResult::Right, '9', false},
        {"wrong digit", 0, '3', EGuessResult::Wrong, '3', true},
        {"eraser", 0, '.', EGuessResult::Erased, '.', true},
    };
    for (const Case& c : cases) {
        SudokuBoard board = Level();
        EXPECT_EQ(board.Guess(c.cell, c.guess), c.result) << c.name;
        EXPECT_EQ(board.Current(c.cell), c.shows) << c.name;
        EXPECT_EQ(board.IsVariable(c.cell), c.stillVariable) << c.name;
    }
}

TEST(SudokuBoardTest, WrongDigitFadesAndASolvedCellCannotBeChangedAgain) {
    SudokuBoard board = Level();
    board.Guess(0, '3');
    board.ClearWrong(0);
    EXPECT_TRUE(board.IsEmpty(0));

    board.Guess(0, '9');
    // ClearWrong leaves a right digit alone, so a clear that comes late cannot wipe a cell solved
    // in the meantime.
    board.ClearWrong(0);
    EXPECT_EQ(board.Current(0), '9');
    EXPECT_EQ(board.Guess(0, '.'), EGuessResult::Refused);
}

TEST(SudokuBoardTest, DigitIsCompleteWhenEveryCellOfItShowsIt) {
    SudokuBoard board = Level();
    EXPECT_FALSE(board.IsNumComplete('9'));
    // Fills just the empty cells whose solution is 9; the given ones already show it. Cell 5 needs
    // a 1 and stays empty, which is why 1 is not complete below.
    for (int i = 0; i < SudokuBoard::kCellCount; ++i) {
        if (board.Answer(i) == '9' && board.IsEmpty(i))
            board.Fill(i);
    }
    EXPECT_TRUE(board.IsNumComplete('9'));
    EXPECT_FALSE(board.IsNumComplete('1'));

    for (int i = 0; i < SudokuBoard::kCellCount; ++i) {
        if (board.IsEmpty(i))
            board.Fill(i);
    }
    EXPECT_TRUE(board.IsSolved());
    EXPECT_EQ(board.FirstEmpty(), std::nullopt);
}

TEST(SudokuRulesTest, HintTargetsTheSelectedCellUnlessItIsRight) {
    SudokuBoard board = Level();
    board.Guess(5, '2');  // a wrong digit on show
    struct Case {
        const char* name;
        std::optional<int> selected;
        bool canTryNum;
        std::optional<int> target;
    };
    // Without a selection the hint goes to the first empty cell, 0. A selected cell that is empty
    // or wrong takes the hint itself, and while input is locked it gets none, with no move to
    // another cell. A given cell needs no hint, so the first empty one is used whether or not
    // input is locked.
    const Case cases[] = {
        {"nothing selected", std::nullopt, true, 0},
        {"selected empty cell", 11, true, 11},
        {"selected empty cell while locked", 11, false, std::nullopt},
        {"selected wrong digit", 5, true, 5},
        {"selected given cell", 1, true, 0},
        {"selected given cell while locked", 1, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SudokuRules::HintTarget(board, c.selected, c.canTryNum), c.target) << c.name;

    for (int i = 0; i < SudokuBoard::kCellCount; ++i)
        board.Fill(i);
    EXPECT_EQ(SudokuRules::HintTarget(board, std::nullopt, true), std::nullopt);
}

TEST(SudokuRulesTest, LossAndAdContinueLimits) {
    EXPECT_FALSE(SudokuRules::IsLost(4));
    EXPECT_TRUE(SudokuRules::IsLost(5));
    // The offer depends on the two values being different: 12 after 12 is refused, 13 after 12 is
    // allowed, and so is 12 when there is no earlier value.
    EXPECT_TRUE(SudokuRules::OffersAdContinue(std::nullopt, 12));
    EXPECT_FALSE(SudokuRules::OffersAdContinue(12, 12));
    EXPECT_TRUE(SudokuRules::OffersAdContinue(12, 13));
    EXPECT_TRUE(SudokuRules::PaysSeasonPrize(100));
    EXPECT_FALSE(SudokuRules::PaysSeasonPrize(99));
}

TEST(SudokuRulesTest, TimerTextIsATimeSpan) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Days appear in front with a dot once there is a full one: 90061 is 86400 + 3600 + 60 + 1,
    // giving 1.01:01:01. A negative time is written like its positive one with a minus in front.
    const Case cases[] = {{0, "00:00:00"},       {1, "00:00:01"},     {65, "00:01:05"},
                          {3599, "00:59:59"},    {86399, "23:59:59"}, {86400, "1.00:00:00"},
                          {90061, "1.01:01:01"}, {-65, "-00:01:05"}};
    for (const Case& c : cases)
        EXPECT_EQ(SudokuRules::FormatTimer(c.seconds), c.text) << c.seconds;
}

TEST(SudokuSelectionTest, TappingTheSelectedCellAgainDeselects) {
    SudokuSelection selection;
    // The result names the cell left and the cell entered, so the caller can redraw both. Tapping
    // 7 twice leaves 7 and enters nothing.
    EXPECT_EQ(selection.Set(3), (SelectionChange{std::nullopt, 3}));
    EXPECT_EQ(selection.Set(7), (SelectionChange{3, 7}));
    EXPECT_EQ(selection.Set(7), (SelectionChange{7, std::nullopt}));
    EXPECT_EQ(selection.Selected(), std::nullopt);
}

TEST(InputLockTest, OpensOnceMoreThanOneAndAHalfSecondsPassedAfterItsFirstFrame) {
    InputLock lock;
    lock.Lock();
    // If this 0.5 counted, the next two steps would bring the total to 2.0 and open the lock too
    // early.
    lock.Step(0.5f);  // the frame of the wrong guess only starts the count
    EXPECT_FALSE(lock.CanTryNum);
    // 0.75 has an exact binary form, so the two steps add up to 1.5 without rounding and really
    // test the limit.
    lock.Step(0.75f);
    lock.Step(0.75f);
    EXPECT_FALSE(lock.CanTryNum);  // exactly 1.5 s is not more than 1.5 s
    lock.Step(0.01f);
    EXPECT_TRUE(lock.CanTryNum);
    // The stored time is cleared on opening, so the next lock starts its count afresh.
    EXPECT_FALSE(lock.tryNumFalseTime.has_value());
}

}  // namespace
}  // namespace game
