// The Sudoku levels of the content ("sudoku-levels"), each made a board and
// solved cell by cell as a player would.
#include <algorithm>
#include <exception>

#include "fuzz/FuzzJson.h"
#include "game/persistence/SudokuLevelRepository.h"
#include "game/sudoku/SudokuBoard.h"

namespace {

constexpr std::size_t kLevelsTried = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = quorel::fuzz::ParseJson({reinterpret_cast<const char*>(data), size});
    if (!json)
        return 0;
    std::vector<game::SudokuLevelRepository::Dao> levels;
    try {
        levels = game::SudokuLevelRepository::ParseLevels(*json);
    } catch (const std::exception&) {
        return 0;  // refused with its reason, as the game logs it
    }
    for (std::size_t i = 0; i < std::min(levels.size(), kLevelsTried); ++i) {
        auto board = game::SudokuBoard::FromLevel(levels[i].q, levels[i].a);
        if (!board)
            continue;
        for (int cell = 0; cell < game::SudokuBoard::kCellCount; ++cell) {
            if (board->IsEmpty(cell))
                (void)board->Guess(cell, board->Answer(cell));
        }
        quorel::fuzz::Require(board->IsSolved(), "a board with every answer guessed is not solved");
    }
    return 0;
}
