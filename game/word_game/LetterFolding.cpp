/*
 * Maps each variant code point to one folded code point and leaves the others as they are, so a
 * word keeps its length and its letter positions.
 */
#include "game/word_game/LetterFolding.h"

namespace game {

char32_t LetterFolding::Fold(char32_t letter) {
    switch (letter) {
        case U'\u0622':  // آ
        case U'\u0623':  // أ
        case U'\u0625':  // إ
            return U'\u0627';
        case U'\u0643':  // ك
            return U'\u06A9';
        case U'\u064A':  // ي
            return U'\u06CC';
        default:
            return letter;
    }
}

// Folding twice changes nothing, as no result is itself a folded case.
std::u32string LetterFolding::Fold(std::u32string_view word) {
    std::u32string folded(word);
    for (char32_t& letter : folded)
        letter = Fold(letter);
    return folded;
}

}  // namespace game
