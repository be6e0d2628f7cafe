#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The letters of the word game as the generator counts them.
namespace word_levels {

constexpr int kMinWordLength = 2;
constexpr int kMaxWordLength = 7;

// The wheel's alphabet; آ shares the slot of ا, as it is typed with it.
constexpr std::array<char32_t, 32> kLetters = {
    U'ا', U'ب', U'پ', U'ت', U'ث', U'ج', U'چ', U'ح', U'خ', U'د', U'ذ', U'ر', U'ز', U'ژ', U'س', U'ش',
    U'ص', U'ض', U'ط', U'ظ', U'ع', U'غ', U'ف', U'ق', U'ک', U'گ', U'ل', U'م', U'ن', U'و', U'ه', U'ی'};
constexpr char32_t kAlefMadda = U'آ';

// How often each letter of kLetters occurs; a word's counts, or a wheel.
using Counts = std::array<std::uint8_t, kLetters.size()>;

// The Persian form of a letter that has an Arabic twin (ي ك), else the letter itself.
char32_t NormaliseLetter(char32_t cp);

// The normalised code points of text that is 2 to 7 of the wheel's letters (آ included), or an
// empty string. Anything else (space, ZWNJ, diacritic, tatweel, digit, أ إ ؤ ئ ة ء ...) refuses.
std::u32string ToGameWord(std::string_view text);

// The word with آ typed as ا, as the wheel and the guess judging see it.
std::u32string Folded(std::u32string word);

Counts CountLetters(const std::u32string& word);
int Size(const Counts& counts);
// True when every letter of `word` is on `wheel` as often as it is needed.
bool Fits(const Counts& word, const Counts& wheel);

}  // namespace word_levels
