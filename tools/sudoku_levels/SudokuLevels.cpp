// sudoku_levels: writes the Sudoku levels, the content asset "sudoku-levels".
//
// One level per stored word level: both games map the player's level number through the same
// level-order tables, so both lists must be as long. Each entry is {"q", "a"}: 81 characters in
// row-major order, "." for an empty cell in q, a the solution. Every puzzle has exactly one
// solution, checked by the solver below. The number of givens falls from 42 on the first level to
// 24 on the last; a puzzle that cannot be thinned to its target keeps the fewest givens of a few
// tries.
//
// A level: fill a grid by randomised backtracking, then empty its cells in a random order,
// putting a digit back whenever the puzzle stops having a single solution.
// Fixed seed: every run writes the same file.
//
// Usage: sudoku_levels <offline-word-game-levels.json> <sudoku-levels.json>

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <numeric>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/common/SplitMix64.h"
#include "tools/common/StoredLevels.h"

namespace {

using tools::Shuffle;
using tools::SplitMix64;

constexpr int kMostGivens = 42;
constexpr int kFewestGivens = 24;
constexpr int kTries = 6;
constexpr std::uint64_t kSeed = 0x51756F72656C0003;

using Grid = std::array<std::uint8_t, 81>;  // 0 = empty, else the digit

// Backtracking over bit masks of used digits, always at the cell with the fewest candidates.
// Counts solutions up to `limit`; with a generator it tries digits in random order and keeps the
// first solution in the grid.
class Solver {
public:
    explicit Solver(const Grid& grid) : grid_(grid) {
        for (int i = 0; i < 81; ++i) {
            if (grid_[i] != 0) {
                Place(i, grid_[i]);
            }
        }
    }

    int Count(int limit) {
        limit_ = limit;
        found_ = 0;
        random_ = nullptr;
        Search();
        return found_;
    }

    Grid Fill(SplitMix64& random) {
        limit_ = 1;
        found_ = 0;
        random_ = &random;
        Search();
        return grid_;
    }

private:
    static int Box(int cell) { return (cell / 27) * 3 + (cell % 9) / 3; }

    std::uint16_t Free(int cell) const {
        return static_cast<std::uint16_t>(~(rows_[cell / 9] | cols_[cell % 9] | boxes_[Box(cell)]) &
                                          0x3FE);
    }

    void Place(int cell, int digit) {
        const auto bit = static_cast<std::uint16_t>(1u << digit);
        rows_[cell / 9] |= bit;
        cols_[cell % 9] |= bit;
        boxes_[Box(cell)] |= bit;
        grid_[cell] = static_cast<std::uint8_t>(digit);
    }

    void Clear(int cell, int digit) {
        const auto bit = static_cast<std::uint16_t>(~(1u << digit));
        rows_[cell / 9] &= bit;
        cols_[cell % 9] &= bit;
        boxes_[Box(cell)] &= bit;
        grid_[cell] = 0;
    }

    // True once enough solutions are found; the grid then holds the last one.
    bool Search() {
        int best = -1;
        int bestCount = 10;
        for (int i = 0; i < 81 && bestCount > 1; ++i) {
            if (grid_[i] == 0) {
                const int n = __builtin_popcount(Free(i));
                if (n < bestCount) {
                    best = i;
                    bestCount = n;
                }
            }
        }
        if (best < 0) {
            return ++found_ >= limit_;
        }
        std::array<int, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        if (random_ != nullptr) {
            Shuffle(digits, *random_);
        }
        const std::uint16_t free = Free(best);
        for (const int digit : digits) {
            if ((free & (1u << digit)) == 0) {
                continue;
            }
            Place(best, digit);
            if (Search()) {
                return true;
            }
            Clear(best, digit);
        }
        return false;
    }

    Grid grid_;
    std::array<std::uint16_t, 9> rows_{};
    std::array<std::uint16_t, 9> cols_{};
    std::array<std::uint16_t, 9> boxes_{};
    int limit_ = 1;
    int found_ = 0;
    SplitMix64* random_ = nullptr;
};

int Givens(const Grid& grid) {
    int n = 0;
    for (const auto digit : grid) {
        n += digit != 0 ? 1 : 0;
    }
    return n;
}

// Empties cells of a solved grid in random order while the puzzle keeps a single solution.
Grid Thin(const Grid& solution, int target, SplitMix64& random) {
    Grid puzzle = solution;
    std::array<int, 81> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    Shuffle(cells, random);
    int givens = 81;
    for (const int cell : cells) {
        if (givens <= target) {
            break;
        }
        const auto digit = puzzle[cell];
        puzzle[cell] = 0;
        if (Solver(puzzle).Count(2) == 1) {
            --givens;
        } else {
            puzzle[cell] = digit;
        }
    }
    return puzzle;
}

std::string Text(const Grid& grid) {
    std::string text(81, '.');
    for (int i = 0; i < 81; ++i) {
        if (grid[i] != 0) {
            text[i] = static_cast<char>('0' + grid[i]);
        }
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: sudoku_levels <offline-word-game-levels.json> <sudoku-levels.json>\n";
        return 2;
    }
    try {
        const std::size_t count = tools::CountStoredLevels(argv[1]);
        SplitMix64 random(kSeed);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << "[\n";
        int fewest = 81;
        int most = 0;
        for (std::size_t level = 0; level < count; ++level) {
            const int target =
                kMostGivens -
                static_cast<int>(((kMostGivens - kFewestGivens) * level + (count - 1) / 2) /
                                 (count > 1 ? count - 1 : 1));
            Grid best{};
            Grid bestSolution{};
            int bestGivens = 82;
            for (int attempt = 0; attempt < kTries && bestGivens > target; ++attempt) {
                const Grid solution = Solver(Grid{}).Fill(random);
                const Grid puzzle = Thin(solution, target, random);
                if (Givens(puzzle) < bestGivens) {
                    best = puzzle;
                    bestSolution = solution;
                    bestGivens = Givens(puzzle);
                }
            }
            fewest = std::min(fewest, bestGivens);
            most = std::max(most, bestGivens);
            nlohmann::ordered_json entry;
            entry["q"] = Text(best);
            entry["a"] = Text(bestSolution);
            out << entry.dump() << (level + 1 < count ? ",\n" : "\n");
        }
        out << "]\n";
        if (!out) {
            throw std::runtime_error(std::string("cannot write ") + argv[2]);
        }
        std::cout << "sudoku levels: " << count << ", givens from " << most << " down to " << fewest
                  << '\n';
    } catch (const std::exception& e) {
        std::cerr << "sudoku_levels: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
