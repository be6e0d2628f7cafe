/*
 * Holds the rules of a level in play over four parallel arrays indexed by cell. FromLevel is the
 * way in and builds a board only from a consistent puzzle and solution; Restore may then lay a
 * saved board over it. Guess, ClearWrong and Fill change what a cell shows, and variable_ decides
 * whether the first two may touch it.
 */
#include "game/sudoku/SudokuBoard.h"

namespace game {

namespace {

bool IsDigit(char c) {
    return c >= '1' && c <= '9';
}

void Report(std::string* problem, std::string text) {
    if (problem != nullptr)
        *problem = std::move(text);
}

}  // namespace

bool SudokuBoard::IsBoardText(std::string_view text) {
    if (text.size() != static_cast<std::size_t>(kCellCount))
        return false;
    for (char c : text) {
        if (c != kEmpty && !IsDigit(c))
            return false;
    }
    return true;
}

std::optional<SudokuBoard> SudokuBoard::FromLevel(std::string_view quiz, std::string_view answer,
                                                  std::string* problem) {
    // The length check inside also keeps the indexing in the loop below within range.
    if (!IsBoardText(quiz) || !IsBoardText(answer)) {
        Report(problem, "the puzzle and the solution must each be 81 characters of 1-9 and '.'");
        return std::nullopt;
    }
    SudokuBoard board;
    for (int i = 0; i < kCellCount; ++i) {
        const char q = quiz[i];
        const char a = answer[i];
        if (a == kEmpty) {
            Report(problem, "the solution has an empty cell at " + std::to_string(i));
            return std::nullopt;
        }
        if (q != kEmpty && q != a) {
            Report(problem, "the given digit at " + std::to_string(i) + " is not the solution's");
            return std::nullopt;
        }
        board.quiz_[i] = q;
        board.answer_[i] = a;
        board.progress_[i] = q;
        board.variable_[i] = q == kEmpty;
    }
    return board;
}

bool SudokuBoard::Restore(std::string_view progress, std::string* problem) {
    if (!IsBoardText(progress)) {
        Report(problem, "the saved board is not 81 characters of 1-9 and '.'");
        return false;
    }
    // All given digits are checked before the next loop writes anything, so a refusal leaves the
    // board as it was.
    for (int i = 0; i < kCellCount; ++i) {
        if (IsGiven(i) && progress[i] != quiz_[i]) {
            Report(problem,
                   "the saved board differs from the puzzle's given digit at " + std::to_string(i));
            return false;
        }
    }
    for (int i = 0; i < kCellCount; ++i) {
        progress_[i] = progress[i];
        // The solution has no empty cell, so '.' never equals the answer and stays variable. With
        // the answer '4', a saved '4' is fixed and a saved '7' can still be changed.
        variable_[i] = !IsGiven(i) && progress[i] != answer_[i];
    }
    return true;
}

EGuessResult SudokuBoard::Guess(int cell, char guess) {
    if (!IsVariable(cell))
        return EGuessResult::Refused;
    // Written before it is judged, so a wrong digit stays in progress_ and its cell stays
    // variable. A character other than a digit or '.' would count as Wrong.
    progress_.at(cell) = guess;
    if (guess == kEmpty)
        return EGuessResult::Erased;
    if (guess == answer_.at(cell)) {
        variable_.at(cell) = false;
        return EGuessResult::Right;
    }
    return EGuessResult::Wrong;
}

void SudokuBoard::ClearWrong(int cell) {
    if (IsVariable(cell))
        progress_.at(cell) = kEmpty;
}

void SudokuBoard::Fill(int cell) {
    progress_.at(cell) = answer_.at(cell);
    variable_.at(cell) = false;
}

std::optional<int> SudokuBoard::FirstEmpty() const {
    for (int i = 0; i < kCellCount; ++i) {
        if (IsEmpty(i))
            return i;
    }
    return std::nullopt;
}

bool SudokuBoard::IsNumComplete(char digit) const {
    for (int i = 0; i < kCellCount; ++i) {
        // Goes by the answer's cells alone: a wrong 5 shown elsewhere does not affect whether 5 is
        // complete.
        if (answer_[i] == digit && progress_[i] != digit)
            return false;
    }
    return true;
}

}  // namespace game
