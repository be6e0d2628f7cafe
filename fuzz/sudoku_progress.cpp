// The saved Sudoku board (the prefs' "sudoku-progress"), restored on a real level
// and played to the end.
#include <string>

#include "fuzz/FuzzJson.h"
#include "game/sudoku/SudokuBoard.h"

namespace {

// Level 1 of the content.
constexpr const char* kQuiz =
    ".2465.87376.3...19...9.7.4....5..4.2493....675..46..98851.....42..1..3..63..42751";
constexpr const char* kAnswer =
    "924651873765384219318927645186579432493218567572463198851736924247195386639842751";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string progress(reinterpret_cast<const char*>(data), size);
    auto board = game::SudokuBoard::FromLevel(kQuiz, kAnswer);
    quorel::fuzz::Require(board.has_value(), "level 1 is not a board");
    if (!board->Restore(progress))
        return 0;
    // What the game saves of it, it restores the same.
    const std::string saved = board->ProgressText();
    auto again = game::SudokuBoard::FromLevel(kQuiz, kAnswer);
    quorel::fuzz::Require(again->Restore(saved) && again->ProgressText() == saved,
                          "a saved board does not come back as it was saved");
    for (int cell = 0; cell < game::SudokuBoard::kCellCount; ++cell) {
        if (board->IsEmpty(cell) || !board->ShowsAnswer(cell))
            board->Fill(cell);
    }
    quorel::fuzz::Require(board->IsSolved(), "a board with every cell filled is not solved");
    return 0;
}
