#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

enum class EGuessVerdict {
    // An empty word: no sound, no event.
    Ignored,
    // A hidden answer to reveal.
    Right,
    // The answer is already shown.
    Duplicate,
    // No answer of the grid; maybe an extra word.
    NoMatch,
};

struct GuessJudgement {
    EGuessVerdict verdict = EGuessVerdict::Ignored;
    // The answer's place in grid order (rows top to bottom, words in row order).
    std::size_t answer = 0;
};

// One answer as the judging sees it.
struct JudgedAnswer {
    // Folded (LetterFolding).
    std::u32string answerToCheck;
    bool isShown = false;
};

// Judges a released word against the grid's answers, in grid order. The word
// is folded here. When the same answer stands twice, the first hidden one is
// revealed; only when every occurrence is shown is the guess a repeat.
GuessJudgement JudgeGuess(const std::vector<JudgedAnswer>& answers, std::u32string_view word);

}  // namespace game
