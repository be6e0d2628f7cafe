/*
 * Compares the folded guess with each answer in turn, returning at the first hidden match and
 * otherwise falling back on the first shown one.
 */
#include "game/word_game/GuessJudge.h"

#include <optional>

#include "game/word_game/LetterFolding.h"

namespace game {

GuessJudgement JudgeGuess(const std::vector<JudgedAnswer>& answers, std::u32string_view word) {
    if (word.empty())
        return {EGuessVerdict::Ignored, 0};
    const std::u32string folded = LetterFolding::Fold(word);
    std::optional<std::size_t> firstShown;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].answerToCheck != folded)
            continue;
        // A shown match does not end the search, since a hidden twin may follow: shown at 0 and
        // hidden at 3 gives Right, 3.
        if (!answers[i].isShown)
            return {EGuessVerdict::Right, i};
        if (!firstShown)
            firstShown = i;
    }
    if (firstShown)
        return {EGuessVerdict::Duplicate, *firstShown};
    return {EGuessVerdict::NoMatch, 0};
}

}  // namespace game
