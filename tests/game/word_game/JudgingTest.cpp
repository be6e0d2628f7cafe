/*
 * Checks the parts of judging that need no scene: matching a guess against the answers, folding
 * letter variants, and reading and writing the list of revealed cells. Results are compared
 * directly, and the log is captured where a refusal must leave a line. JudgeGuess is given answers
 * that are already folded but folds the guess itself, which is why the cases pass raw letters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/word_game/GuessJudge.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/RevealRecord.h"

namespace game {
namespace {

// Builds an entry in the folded form that guesses are compared with; the caller can hand in either
// spelling.
JudgedAnswer Answer(std::u32string stored, bool shown = false) {
    return {LetterFolding::Fold(stored), shown};
}

TEST(GuessJudgeTest, JudgesFoldedWordsAgainstTheGridInOrder) {
    // آب (with U+0622), کتاب stored with Arabic ك, and سر twice.
    const std::vector<JudgedAnswer> grid = {
        Answer(U"\u0622\u0628"),       Answer(U"\u0633\u0631", true),       Answer(U"\u0633\u0631"),
        Answer(U"\u0628\u062A", true), Answer(U"\u0643\u062A\u0627\u0628"),
    };
    struct Case {
        const char* name;
        std::u32string word;
        EGuessVerdict verdict;
        // The index is 0 when nothing matched, so it has a meaning only together with Right or
        // Duplicate.
        std::size_t answer;
    };
    const Case cases[] = {
        {"empty", U"", EGuessVerdict::Ignored, 0},
        {"alef for the stored madda", U"\u0627\u0628", EGuessVerdict::Right, 0},
        {"madda for the stored madda", U"\u0622\u0628", EGuessVerdict::Right, 0},
        {"Persian kaf for the Arabic one", U"\u06A9\u062A\u0627\u0628", EGuessVerdict::Right, 4},
        {"a twice-stored answer reveals the hidden one", U"\u0633\u0631", EGuessVerdict::Right, 2},
        {"shown", U"\u0628\u062A", EGuessVerdict::Duplicate, 3},
        {"no answer", U"\u062A\u0628", EGuessVerdict::NoMatch, 0},
        {"one letter", U"\u0628", EGuessVerdict::NoMatch, 0},
    };
    for (const auto& c : cases) {
        const GuessJudgement got = JudgeGuess(grid, c.word);
        EXPECT_EQ(got.verdict, c.verdict) << c.name;
        EXPECT_EQ(got.answer, c.answer) << c.name;
    }

    // Once both occurrences are shown, the guess is a repeat of the first.
    std::vector<JudgedAnswer> bothShown = grid;
    // With سر at 1 and 2, the case above picked 2 because it was the hidden one; now neither is
    // hidden and the lower index is reported.
    bothShown[2].isShown = true;
    const GuessJudgement repeat = JudgeGuess(bothShown, U"\u0633\u0631");
    EXPECT_EQ(repeat.verdict, EGuessVerdict::Duplicate);
    EXPECT_EQ(repeat.answer, 1u);
}

TEST(LetterFoldingTest, FoldsOnlyTheVariantLetters) {
    // Three alef forms become the plain one, while Arabic kaf and yeh become their Persian
    // counterparts.
    EXPECT_EQ(LetterFolding::Fold(U"\u0622\u0623\u0625\u0643\u064A"),
              U"\u0627\u0627\u0627\u06A9\u06CC");
    // Persian letters, ZWNJ-free words and Latin stay as they are.
    EXPECT_EQ(LetterFolding::Fold(U"\u067E\u0686\u0698\u06AF\u06CC\u06A9ab"),
              U"\u067E\u0686\u0698\u06AF\u06CC\u06A9ab");
}

TEST(RevealRecordTest, WritesTheCompactArray) {
    EXPECT_EQ(RevealRecord::Serialize({1, 2, 3, 7}), "[1,2,3,7]");
    EXPECT_EQ(RevealRecord::Serialize({}), "[]");
    EXPECT_EQ(RevealRecord::Parse("[1,2,3,7]"), (std::vector<int>{1, 2, 3, 7}));
    // Blanks around brackets and numbers are accepted when reading, though Serialize writes none.
    EXPECT_EQ(RevealRecord::Parse(" [ 4 , 300 ] "), (std::vector<int>{4, 300}));
    EXPECT_EQ(RevealRecord::Parse("[]"), std::vector<int>{});
}

TEST(RevealRecordTest, RefusesWhatIsNotAListOfCellNumbers) {
    // The two long numbers do not fit an int. The second is 2^64 - 1, which a plain narrowing
    // would turn into -1.
    for (const char* text : {"", "[1,2", "{\"a\":1}", "7", "[1,\"2\"]", "[1.5]", "[[1]]",
                             "[99999999999]", "[18446744073709551615]", "null"}) {
        engine::LogCapture log;
        // The nullopt keeps a refused text apart from "[]", which is a valid empty list.
        EXPECT_EQ(RevealRecord::Parse(text), std::nullopt) << text;
        EXPECT_TRUE(log.Contains("not a list of cell numbers")) << text;
    }
}

TEST(RevealRecordTest, FitsOnlyTheGridsCells) {
    // Cells are numbered from 1, so the range ends at the cell count itself: with 9 cells, 9 fits
    // while 0 and 10 do not.
    EXPECT_TRUE(RevealRecord::FitsGrid({1, 5, 9}, 9));
    EXPECT_TRUE(RevealRecord::FitsGrid({}, 0));
    EXPECT_FALSE(RevealRecord::FitsGrid({1, 10}, 9));
    EXPECT_FALSE(RevealRecord::FitsGrid({0}, 9));
    EXPECT_FALSE(RevealRecord::FitsGrid({-1}, 9));
}

}  // namespace
}  // namespace game
