#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// What a guess did to its cell.
enum class EGuessResult {
    Refused,  // the cell is given or already solved: nothing changed
    Erased,   // the eraser emptied it
    Right,    // the answer: the cell is now fixed
    Wrong,    // another digit: shown until ClearWrong
};

// One Sudoku level as played: the puzzle, its solution and what each cell shows,
// in board order (row by row, as the level strings are written). The board
// components draw it and turn taps into calls on it; it knows nothing of them.
//
// A cell is given (a digit of the puzzle), variable (empty, or holding a wrong
// digit for a moment) or fixed (solved by a right guess, a hint or a restore).
class SudokuBoard {
public:
    static constexpr int kCellCount = 81;
    static constexpr char kEmpty = '.';

    // Exactly 81 characters, each '1' to '9' or '.': the shape of a level string
    // and of a saved board.
    static bool IsBoardText(std::string_view text);

    // A board for the puzzle `quiz` with the solution `answer`, showing the
    // puzzle. Nothing, with the reason in `problem`, when either string is not
    // board text, the solution has an empty cell, or a given digit differs from
    // the solution: such a board could never be won.
    static std::optional<SudokuBoard> FromLevel(std::string_view quiz, std::string_view answer,
                                                std::string* problem = nullptr);

    // Shows a saved board instead of the puzzle: a saved right digit comes back
    // fixed, a wrong one stays changeable, "." stays empty. False, and the board
    // unchanged, when `progress` is not board text or contradicts a given digit
    // (the one saved slot may hold another level's board).
    bool Restore(std::string_view progress, std::string* problem = nullptr);

    char Current(int cell) const { return progress_.at(cell); }
    char Answer(int cell) const { return answer_.at(cell); }
    bool IsGiven(int cell) const { return quiz_.at(cell) != kEmpty; }
    bool IsVariable(int cell) const { return variable_.at(cell); }
    bool IsEmpty(int cell) const { return Current(cell) == kEmpty; }
    bool ShowsAnswer(int cell) const { return Current(cell) == Answer(cell); }

    EGuessResult Guess(int cell, char guess);
    // A wrong digit fades away: the cell is empty again unless it was fixed meanwhile.
    void ClearWrong(int cell);
    // A hint: the cell shows its answer and is fixed.
    void Fill(int cell);

    std::optional<int> FirstEmpty() const;
    // Every cell whose answer is `digit` shows it.
    bool IsNumComplete(char digit) const;
    bool IsSolved() const { return progress_ == answer_; }

    // What the cells show, as one string in board order (the saved form).
    std::string ProgressText() const { return {progress_.begin(), progress_.end()}; }
    std::string QuizText() const { return {quiz_.begin(), quiz_.end()}; }
    std::string AnswerText() const { return {answer_.begin(), answer_.end()}; }

private:
    SudokuBoard() = default;

    std::array<char, kCellCount> quiz_{};
    std::array<char, kCellCount> answer_{};
    // What each cell shows; a wrong digit sits here for its moment, unsaved.
    std::array<char, kCellCount> progress_{};
    std::array<bool, kCellCount> variable_{};
};

}  // namespace game
