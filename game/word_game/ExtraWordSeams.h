#pragma once

#include <string_view>

namespace game {

// Judges an offline guess that answers no cell of the grid: true when it is an
// extra word, in which case it has played its sound, shown its toast and fired
// its own event. The word comes folded (LetterFolding), so the lookup must
// compare folded forms: stored answers keep آ.
class IExtraWordJudge {
public:
    virtual ~IExtraWordJudge() = default;
    virtual bool IsExtraWord(std::u32string_view foldedWord) = 0;
};

// The toast for an answer guessed again.
class IRepeatedWordToast {
public:
    virtual ~IRepeatedWordToast() = default;
    virtual void RepetitiveWord() = 0;
};

}  // namespace game
