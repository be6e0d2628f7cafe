#pragma once

#include <string>
#include <vector>

#include "tools/word_levels/Letters.h"

namespace word_levels {

struct PoolWord {
    std::string text;  // UTF-8, Persian letters
    std::u32string codePoints;
    std::u32string folded;  // آ typed as ا
    Counts counts{};
    int length = 0;
    bool handPicked = false;  // on common-words.txt
    bool frequent = false;    // on the frequent-word list
    // The frequent list's inflected forms of the word (plural, possessive, verb forms): a
    // stand-in for frequency, which the list does not keep.
    int family = 0;
    // An inflected form of another pool word (کتابها, بخوانید); such words make poor wheels.
    bool looksInflected = false;
};

struct PoolSources {
    std::string dictionary;    // /usr/share/hunspell/fa_IR.dic
    std::string frequentList;  // the word list of tesseract-ocr-fas, one word per line
    std::string handList;      // common-words.txt
    std::string exclusions;    // excluded-words.txt
};

struct PoolReport {
    int dictionaryWords = 0;  // letters only, 2 to 7 letters
    int frequentLines = 0;
    int frequentGameWords = 0;  // distinct, letters only, 2 to 7 letters
    int frequentNotInDictionary = 0;
    int excludedFound = 0;  // excluded words that a source offered
    int handListed = 0;
    int sameOnceFolded = 0;                 // dropped: the same as a word before it once آ is ا
    std::vector<std::string> handUnusable;  // not 2 to 7 Persian letters
    std::vector<std::string> handExcluded;  // on both lists: a contradiction
    std::vector<std::string> staleExclusions;  // excluded words no source offers
};

// The words the levels are made of, most frequent first: the hand list's words that the frequent
// list also holds, then the frequent list's own, then the hand list's own; within each, the words
// with more inflected forms on the frequent list first, then code point order.
struct Pool {
    std::vector<PoolWord> words;
};

Pool BuildPool(const PoolSources& sources, PoolReport& report);

// The pool file the content test reads: a comment, then one word per line in pool order.
std::string PoolFileText(const Pool& pool);

}  // namespace word_levels
