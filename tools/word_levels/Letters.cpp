/*
 * Turns raw text into words of the game's alphabet and compares them by letter counts. ToGameWord
 * is the gate: in a word that passes it each letter has a slot, which CountLetters relies on, and
 * Fits then compares two sets of counts slot by slot.
 */
#include "tools/word_levels/Letters.h"

#include <algorithm>

#include "engine/platform/Utf8.h"

namespace word_levels {

namespace {

int LetterSlot(char32_t cp) {
    if (cp == kAlefMadda) {
        // Relies on ا staying first in kLetters, as Folded does.
        return 0;
    }
    const auto* it = std::find(kLetters.begin(), kLetters.end(), cp);
    return it == kLetters.end() ? -1 : static_cast<int>(it - kLetters.begin());
}

}  // namespace

char32_t NormaliseLetter(char32_t cp) {
    switch (cp) {
        case U'\u064A':
            return U'\u06CC';
        case U'\u0643':
            return U'\u06A9';
        default:
            return cp;
    }
}

std::u32string ToGameWord(std::string_view text) {
    // Strict: a damaged line is dropped instead of turning into a wrong word.
    if (!engine::IsValidUtf8(text)) {
        return {};
    }
    std::u32string word = engine::DecodeUtf8(text);
    for (char32_t& cp : word) {
        // Normalising comes first, because the Arabic forms of yeh and kaf have no slot of their
        // own.
        cp = NormaliseLetter(cp);
        if (LetterSlot(cp) < 0) {
            return {};
        }
    }
    const auto length = static_cast<int>(word.size());
    if (length < kMinWordLength || length > kMaxWordLength) {
        return {};
    }
    return word;
}

std::u32string Folded(std::u32string word) {
    std::replace(word.begin(), word.end(), kAlefMadda, kLetters[0]);
    return word;
}

Counts CountLetters(const std::u32string& word) {
    Counts counts{};
    for (const char32_t cp : word) {
        // A letter without a slot would give -1 and index outside the array, so the word must come
        // from ToGameWord, folded or not.
        ++counts[static_cast<std::size_t>(LetterSlot(cp))];
    }
    return counts;
}

int Size(const Counts& counts) {
    int size = 0;
    for (const auto n : counts) {
        size += n;
    }
    return size;
}

bool Fits(const Counts& word, const Counts& wheel) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] > wheel[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace word_levels
