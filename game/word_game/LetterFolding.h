#pragma once

#include <string>
#include <string_view>

namespace game {

// The one table that makes two spellings of a Persian letter the same letter:
// آ أ إ become ا, Arabic ك becomes ک and Arabic ي becomes ی. The wheel offers
// only folded letters, so guesses, answers and extra words are compared folded;
// cells keep showing the stored form.
struct LetterFolding {
    static char32_t Fold(char32_t letter);
    static std::u32string Fold(std::u32string_view word);
};

}  // namespace game
