/*
 * Proves that sudoku levels have exactly one solution and that later ones leave more cells blank.
 * A backtracking solver keeps the digits used in each row, column and box as bit masks, takes the
 * givens in its constructor and counts completions up to a limit. SudokuFault runs it on the
 * answer grid to check the rules, then on the puzzle to look for a second solution, and returns an
 * empty text for a fair level. One test tries that judge on hand-made grids; the others apply it,
 * or a count of givens, to the stored levels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/game/content/ContentFiles.h"

namespace {

using content_test::LoadContent;

// Counts the solutions of a puzzle ("." for an empty cell), stopping at `limit`.
class Solutions {
public:
    // Expects 81 characters, each '.' or 1 to 9, and does not check them; SudokuFault does so
    // before it builds one.
    explicit Solutions(const std::string& puzzle) {
        for (int i = 0; i < 81; ++i) {
            if (puzzle[static_cast<std::size_t>(i)] != '.') {
                const int digit = puzzle[static_cast<std::size_t>(i)] - '0';
                if (!Allowed(i, digit)) {
                    // The repeated digit is still placed, and the XOR in Set then clears its
                    // shared bit, so the masks can't be relied on. This flag makes Count return 0
                    // without searching them.
                    contradiction_ = true;
                }
                Set(i, digit, true);
            }
        }
    }

    int Count(int limit) {
        found_ = 0;
        limit_ = limit;
        if (!contradiction_) {
            Search();
        }
        return found_;
    }

private:
    // Boxes run 0 to 8, left to right and then down: cell 40 gives (40 / 27) * 3 + (40 % 9) / 3 =
    // 3 + 1 = 4, the middle box.
    static int Box(int i) { return (i / 27) * 3 + (i % 9) / 3; }
    bool Allowed(int i, int digit) const {
        const auto bit = 1u << digit;
        return ((rows_[i / 9] | cols_[i % 9] | boxes_[Box(i)]) & bit) == 0;
    }
    // XOR lets the same call place a digit and take it back, but placing needs Allowed to be true
    // first, or the bit would be cleared instead of set.
    void Set(int i, int digit, bool on) {
        const auto bit = static_cast<std::uint16_t>(1u << digit);
        rows_[i / 9] ^= bit;
        cols_[i % 9] ^= bit;
        boxes_[Box(i)] ^= bit;
        cells_[i] = on ? static_cast<std::uint8_t>(digit) : 0;
    }
    void Search() {
        int best = -1;
        int fewest = 10;
        for (int i = 0; i < 81; ++i) {
            if (cells_[i] != 0) {
                continue;
            }
            int n = 0;
            for (int d = 1; d <= 9; ++d) {
                n += Allowed(i, d) ? 1 : 0;
            }
            // Branching on the cell with the fewest candidates keeps the search small. A cell with
            // none gives 0 and wins, so the loop below places nothing and this branch ends at
            // once.
            if (n < fewest) {
                best = i;
                fewest = n;
            }
        }
        if (best < 0) {
            ++found_;
            return;
        }
        for (int d = 1; d <= 9 && found_ < limit_; ++d) {
            if (Allowed(best, d)) {
                Set(best, d, true);
                Search();
                Set(best, d, false);
            }
        }
    }

    std::array<std::uint16_t, 9> rows_{};
    std::array<std::uint16_t, 9> cols_{};
    std::array<std::uint16_t, 9> boxes_{};
    std::array<std::uint8_t, 81> cells_{};
    bool contradiction_ = false;
    int found_ = 0;
    int limit_ = 2;
};

// Why (q, a) is not a fair level, or "" when it is: 81 cells each, the givens of q are the digits
// of a, a is a full valid grid and q has no other solution.
std::string SudokuFault(const std::string& q, const std::string& a) {
    if (q.size() != 81 || a.size() != 81) {
        return "not 81 characters";
    }
    for (std::size_t i = 0; i < 81; ++i) {
        if (a[i] < '1' || a[i] > '9') {
            return "the solution holds '" + std::string(1, a[i]) + "'";
        }
        if (q[i] != '.' && q[i] != a[i]) {
            return "a given differs from the solution";
        }
    }
    if (Solutions(a).Count(1) != 1) {
        return "the solution breaks the rules";
    }
    // The answer grid already solves the puzzle, so the count is 1 or more, and a limit of 2 is
    // enough to spot a second solution.
    if (Solutions(q).Count(2) != 1) {
        return "the puzzle has more than one solution";
    }
    return "";
}

const std::string kSolved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(SudokuRules, CatchFaultyLevels) {
    std::string unique = kSolved;
    // Cells 0 and 40 lie in different rows, so each blank is settled by the other eight digits of
    // its row.
    unique[0] = '.';
    unique[40] = '.';
    const std::string empty(81, '.');  // consistent with any grid, and far from unique
    std::string badSolution = kSolved;
    // Row 0 now starts with 55, which the solver's constructor catches.
    badSolution[1] = '5';
    std::string wrongGiven = kSolved;
    wrongGiven[2] = '1';
    struct Case {
        std::string q;
        std::string a;
        bool fair;
    };
    const Case cases[] = {
        {kSolved, kSolved, true},          {unique, kSolved, true},
        {empty, kSolved, false},           {kSolved.substr(1), kSolved, false},
        {badSolution, badSolution, false}, {wrongGiven, kSolved, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SudokuFault(c.q, c.a).empty(), c.fair) << c.q;
    }
}

TEST(SudokuLevels, EveryPuzzleHasOneSolution) {
    const auto levels = LoadContent("sudoku-levels");
    ASSERT_TRUE(levels.is_array());
    EXPECT_GE(levels.size(), LoadContent("offline-word-game-levels").size());
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& level = levels[i];
        std::string fault;
        if (!level.is_object() || level.size() != 2 || !level.contains("q") ||
            !level.contains("a") || !level["q"].is_string() || !level["a"].is_string()) {
            fault = "not {\"q\": text, \"a\": text}";
        } else {
            fault = SudokuFault(level["q"].get<std::string>(), level["a"].get<std::string>());
        }
        // Ten entries at most are kept, and the message below shows the first. It is evaluated
        // only on failure, so front() never meets an empty list.
        if (!fault.empty() && faults.size() < 10) {
            faults.push_back("level " + std::to_string(i + 1) + ": " + fault);
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(SudokuLevels, GivensThinOutWithTheLevelNumber) {
    const auto levels = LoadContent("sudoku-levels");
    // With 200 levels the first and last hundred can't overlap, and size() - 100 can't wrap
    // around.
    ASSERT_GE(levels.size(), 200u);
    const auto givens = [&](std::size_t from, std::size_t to) {
        std::size_t n = 0;
        for (std::size_t i = from; i < to; ++i) {
            const auto q = levels[i]["q"].get<std::string>();
            n += 81 - static_cast<std::size_t>(std::count(q.begin(), q.end(), '.'));
        }
        return static_cast<double>(n) / static_cast<double>(to - from);
    };
    EXPECT_GT(givens(0, 100), givens(levels.size() - 100, levels.size()) + 8);
}

}  // namespace
