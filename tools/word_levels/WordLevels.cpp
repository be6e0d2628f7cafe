// word_levels: builds the offline word levels, the content asset "offline-word-game-levels".
//
// Source: /usr/share/hunspell/fa_IR.dic from Debian's myspell-fa (0.20070816). Its fa_IR.aff has
// no affix rules: the list spells out every inflected form (کتابم, کتابها, ...), so stems cannot
// be read from affix flags. The filter, in order:
//   1. one word per line; the count on the first line and anything after "/" are ignored;
//   2. ي becomes ی (U+06CC) and ك becomes ک (U+06A9);
//   3. letters only: the 32 Persian letters and آ; any other code point (space, ZWNJ, diacritic,
//      tatweel, digit, "-", أ إ ؤ ئ ة ء ى ...) drops the word;
//   4. 2 to 7 code points;
//   5. everyday base forms only: the word must also be on common-words.txt beside this file, a
//      hand-made list of common nouns, adjectives and infinitives that leaves inflected forms out.
//      List words that the dictionary lacks are reported and skipped, so every answer is spelled
//      as the dictionary spells it.
// Words that read the same once آ is folded to ا (as the wheel and the guess judging fold it)
// count as one word, the first on the list.
//
// A level is a wheel of 3 to 7 letters and up to 8 distinct words spelled from it. The wheel is
// the union of the answers' letters, each letter as often as the answer that uses it most, آ
// counted as ا. It is the letters of one word (then the longest answer), or, for the larger
// wheels, one word's letters plus one letter that another answer brings. Levels run from 3-letter
// wheels with one or two answers to 7-letter wheels with eight; within one wheel size they go from
// fewer to more answers. Ties are broken by a fixed-seed generator: every run writes the same file.
//
// Usage: word_levels <fa_IR.dic> <common-words.txt> <offline-word-game-levels.json>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Utf8.h"
#include "tools/common/SplitMix64.h"

namespace {

using tools::SplitMix64;

constexpr int kLevelCount = 1500;
constexpr int kMinWheel = 3;
constexpr int kMaxWheel = 7;
constexpr int kMinWordLength = 2;
constexpr int kMaxWordLength = 7;
constexpr int kMaxAnswers = 8;
constexpr int kWheelsPerBase = 2;
constexpr std::uint64_t kSeed = 0x51756F72656C0001;

// Levels per wheel size 3..7, in play order; they add up to kLevelCount.
constexpr std::array<int, 5> kLevelsPerWheelSize = {60, 290, 420, 390, 340};

// The wheel's alphabet; آ shares the slot of ا, as it is typed with it.
constexpr std::array<char32_t, 32> kLetters = {
    U'ا', U'ب', U'پ', U'ت', U'ث', U'ج', U'چ', U'ح', U'خ', U'د', U'ذ', U'ر', U'ز', U'ژ', U'س', U'ش',
    U'ص', U'ض', U'ط', U'ظ', U'ع', U'غ', U'ف', U'ق', U'ک', U'گ', U'ل', U'م', U'ن', U'و', U'ه', U'ی'};
constexpr char32_t kAlefMadda = U'آ';

using Counts = std::array<std::uint8_t, kLetters.size()>;

int LetterSlot(char32_t cp) {
    if (cp == kAlefMadda) {
        return 0;
    }
    const auto* it = std::find(kLetters.begin(), kLetters.end(), cp);
    return it == kLetters.end() ? -1 : static_cast<int>(it - kLetters.begin());
}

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

// Normalised code points of a word that passes the letter and length filter, or nothing.
bool ToPersianWord(std::string_view text, std::u32string& word) {
    // Strict: a damaged dictionary line is dropped instead of turning into a wrong word.
    if (!engine::IsValidUtf8(text)) {
        return false;
    }
    word = engine::DecodeUtf8(text);
    for (char32_t& cp : word) {
        cp = NormaliseLetter(cp);
        if (LetterSlot(cp) < 0) {
            return false;
        }
    }
    const auto length = static_cast<int>(word.size());
    return length >= kMinWordLength && length <= kMaxWordLength;
}

Counts CountLetters(const std::u32string& word) {
    Counts counts{};
    for (const char32_t cp : word) {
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

Counts Union(const Counts& a, const Counts& b) {
    Counts out{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        out[i] = std::max(a[i], b[i]);
    }
    return out;
}

struct Word {
    std::string text;  // UTF-8, as the dictionary spells it
    std::u32string codePoints;
    int length = 0;
    Counts counts{};         // folded: آ counted as ا
    std::uint64_t rank = 0;  // fixed tie-break
};

struct Candidate {
    Counts wheel{};
    int size = 0;
    bool fromOneWord = false;  // one answer uses every letter of the wheel
    int base = -1;             // otherwise the word whose letters it extends by one
    std::vector<int> words;    // pool words that the wheel spells
    int richness = 0;          // of those, the words of three letters or more
    std::uint64_t rank = 0;
};

struct DictionaryStats {
    int lines = 0;
    int kept = 0;
};

std::set<std::u32string> ReadDictionary(const std::string& path, DictionaryStats& stats) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::set<std::u32string> words;
    std::string line;
    std::u32string word;
    while (std::getline(in, line)) {
        ++stats.lines;
        line = line.substr(0, line.find_first_of("/\t\r"));
        if (ToPersianWord(line, word)) {
            words.insert(word);
        }
    }
    stats.kept = static_cast<int>(words.size());
    return words;
}

struct Pool {
    std::vector<Word> words;
    int listed = 0;
    std::vector<std::string> notInDictionary;
    std::vector<std::string> unusable;  // not letters only, or not 2 to 7 letters
};

Pool ReadPool(const std::string& path, const std::set<std::u32string>& dictionary,
              SplitMix64& random) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    Pool pool;
    std::set<std::string> seen;
    std::set<std::u32string> seenFoldedText;
    std::string line;
    std::u32string word;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::istringstream items(line);
        std::string item;
        while (items >> item) {
            if (!seen.insert(item).second) {
                continue;
            }
            ++pool.listed;
            if (!ToPersianWord(item, word)) {
                pool.unusable.push_back(item);
                continue;
            }
            if (dictionary.count(word) == 0) {
                pool.notInDictionary.push_back(item);
                continue;
            }
            std::u32string folded = word;
            std::replace(folded.begin(), folded.end(), kAlefMadda, kLetters[0]);
            if (!seenFoldedText.insert(folded).second) {
                continue;
            }
            Word w;
            w.text = engine::EncodeUtf8(word);
            w.codePoints = word;
            w.length = static_cast<int>(word.size());
            w.counts = CountLetters(word);
            w.rank = random.Next();
            pool.words.push_back(std::move(w));
        }
    }
    return pool;
}

std::vector<Candidate> BuildCandidates(const std::vector<Word>& pool, SplitMix64& random) {
    std::map<Counts, int> wheels;  // wheel -> its base word, or -1 when one word spells it whole
    for (const Word& w : pool) {
        if (w.length >= kMinWheel) {
            wheels[w.counts] = -1;
        }
    }
    // One word plus one letter of another: the larger wheels need more than the long words give.
    for (std::size_t s = 0; s < pool.size(); ++s) {
        if (pool[s].length < 4 || pool[s].length >= kMaxWheel) {
            continue;
        }
        for (const Word& t : pool) {
            if (Fits(t.counts, pool[s].counts)) {
                continue;
            }
            const Counts u = Union(pool[s].counts, t.counts);
            if (Size(u) == pool[s].length + 1) {
                wheels.emplace(u, static_cast<int>(s));
            }
        }
    }
    std::vector<Candidate> candidates;
    for (const auto& [wheel, base] : wheels) {
        Candidate c;
        c.wheel = wheel;
        c.size = Size(wheel);
        c.fromOneWord = base < 0;
        c.base = base;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            if (Fits(pool[i].counts, wheel)) {
                c.words.push_back(static_cast<int>(i));
                c.richness += pool[i].length >= 3 ? 1 : 0;
            }
        }
        c.rank = random.Next();
        candidates.push_back(std::move(c));
    }
    return candidates;
}

// The answers of one level: first words that together cover the wheel, longest first, then the
// least used words so far, three letters or more before two. Empty when the cap cannot cover it.
std::vector<int> ChooseAnswers(const Candidate& c, int cap, const std::vector<Word>& pool,
                               const std::vector<int>& used) {
    auto order = c.words;
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const Word& x = pool[static_cast<std::size_t>(a)];
        const Word& y = pool[static_cast<std::size_t>(b)];
        if (x.length != y.length) {
            return x.length > y.length;
        }
        if (used[static_cast<std::size_t>(a)] != used[static_cast<std::size_t>(b)]) {
            return used[static_cast<std::size_t>(a)] < used[static_cast<std::size_t>(b)];
        }
        return x.rank < y.rank;
    });
    std::vector<int> answers;
    Counts covered{};
    for (const int i : order) {
        if (covered == c.wheel) {
            break;
        }
        const Counts grown = Union(covered, pool[static_cast<std::size_t>(i)].counts);
        if (grown != covered) {
            covered = grown;
            answers.push_back(i);
        }
    }
    if (covered != c.wheel || static_cast<int>(answers.size()) > cap) {
        return {};
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool shortA = pool[static_cast<std::size_t>(a)].length < 3;
        const bool shortB = pool[static_cast<std::size_t>(b)].length < 3;
        if (shortA != shortB) {
            return shortB;
        }
        return used[static_cast<std::size_t>(a)] < used[static_cast<std::size_t>(b)];
    });
    // Two-letter words are easy to stumble on in large wheels; keep them to small ones, one each.
    int shortWords = 0;
    for (const int i : answers) {
        shortWords += pool[static_cast<std::size_t>(i)].length < 3 ? 1 : 0;
    }
    for (const int i : order) {
        if (static_cast<int>(answers.size()) >= cap) {
            break;
        }
        if (std::find(answers.begin(), answers.end(), i) != answers.end()) {
            continue;
        }
        if (pool[static_cast<std::size_t>(i)].length < 3) {
            if (shortWords > 0 || c.size > 5) {
                continue;
            }
            ++shortWords;
        }
        answers.push_back(i);
    }
    return answers;
}

// Answers a level may have at most: two on the first level, eight from six sevenths of the way.
int AnswerCap(int level) {
    return std::min(kMaxAnswers, 2 + (7 * level) / (kLevelCount - 1));
}

// The wheels of every level in play order. Per wheel size: the best wheels (one word spells them
// whole, then the most words), in order of the answers they can give, fewest first.
std::vector<const Candidate*> OrderLevels(const std::vector<Candidate>& candidates) {
    std::vector<const Candidate*> order;
    std::map<int, int> baseUses;
    for (int size = kMinWheel; size <= kMaxWheel; ++size) {
        std::vector<const Candidate*> band;
        for (const Candidate& c : candidates) {
            if (c.size == size) {
                band.push_back(&c);
            }
        }
        const int wanted = kLevelsPerWheelSize[static_cast<std::size_t>(size - kMinWheel)];
        std::sort(band.begin(), band.end(), [](const Candidate* a, const Candidate* b) {
            if (a->fromOneWord != b->fromOneWord) {
                return a->fromOneWord;
            }
            if (a->richness != b->richness) {
                return a->richness > b->richness;
            }
            return a->rank < b->rank;
        });
        // A word extended by one letter makes few wheels, or a rich word would recur as the
        // longest answer of level after level: each base once, a second time only if needed.
        std::vector<const Candidate*> chosen;
        for (int allowed = 1; allowed <= kWheelsPerBase; ++allowed) {
            for (const Candidate* c : band) {
                if (static_cast<int>(chosen.size()) == wanted) {
                    break;
                }
                if (std::find(chosen.begin(), chosen.end(), c) != chosen.end()) {
                    continue;
                }
                if (c->base >= 0) {
                    int& uses = baseUses[c->base];
                    if (uses >= allowed) {
                        continue;
                    }
                    ++uses;
                }
                chosen.push_back(c);
            }
        }
        if (static_cast<int>(chosen.size()) < wanted) {
            throw std::runtime_error("too few wheels of " + std::to_string(size) +
                                     " letters: " + std::to_string(chosen.size()));
        }
        band = std::move(chosen);
        std::sort(band.begin(), band.end(), [](const Candidate* a, const Candidate* b) {
            const auto giveA = std::min<std::size_t>(a->words.size(), kMaxAnswers);
            const auto giveB = std::min<std::size_t>(b->words.size(), kMaxAnswers);
            if (giveA != giveB) {
                return giveA < giveB;
            }
            if (a->richness != b->richness) {
                return a->richness < b->richness;
            }
            return a->rank < b->rank;
        });
        order.insert(order.end(), band.begin(), band.end());
    }
    return order;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: word_levels <fa_IR.dic> <common-words.txt> <output.json>\n";
        return 2;
    }
    try {
        SplitMix64 random(kSeed);
        DictionaryStats dictionaryStats;
        const auto dictionary = ReadDictionary(argv[1], dictionaryStats);
        const Pool pool = ReadPool(argv[2], dictionary, random);
        if (!pool.unusable.empty()) {
            std::cerr << "word_levels: not 2 to 7 Persian letters:";
            for (const auto& w : pool.unusable) {
                std::cerr << ' ' << w;
            }
            std::cerr << '\n';
        }
        if (!pool.notInDictionary.empty()) {
            std::cerr << "word_levels: not in the dictionary, skipped:";
            for (const auto& w : pool.notInDictionary) {
                std::cerr << ' ' << w;
            }
            std::cerr << '\n';
        }

        const auto candidates = BuildCandidates(pool.words, random);

        const auto order = OrderLevels(candidates);

        std::vector<int> used(pool.words.size(), 0);
        nlohmann::json levels = nlohmann::json::array();
        std::array<int, kMaxWheel + 1> wheelSizes{};
        int minAnswers = kMaxAnswers + 1;
        int maxAnswers = 0;
        long totalAnswers = 0;
        for (int level = 0; level < kLevelCount; ++level) {
            const Candidate& c = *order[static_cast<std::size_t>(level)];
            auto answers = ChooseAnswers(c, AnswerCap(level), pool.words, used);
            if (answers.empty()) {
                throw std::runtime_error("level " + std::to_string(level + 1) +
                                         ": the wheel cannot be covered within the cap");
            }
            std::sort(answers.begin(), answers.end(), [&](int a, int b) {
                const Word& x = pool.words[static_cast<std::size_t>(a)];
                const Word& y = pool.words[static_cast<std::size_t>(b)];
                if (x.length != y.length) {
                    return x.length < y.length;
                }
                return x.codePoints < y.codePoints;
            });
            std::string entry;
            for (const int i : answers) {
                ++used[static_cast<std::size_t>(i)];
                if (!entry.empty()) {
                    entry += '-';
                }
                entry += pool.words[static_cast<std::size_t>(i)].text;
            }
            levels.push_back(entry);
            ++wheelSizes[static_cast<std::size_t>(c.size)];
            const int n = static_cast<int>(answers.size());
            minAnswers = std::min(minAnswers, n);
            maxAnswers = std::max(maxAnswers, n);
            totalAnswers += n;
        }

        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out << levels.dump(2) << '\n';
        if (!out) {
            throw std::runtime_error(std::string("cannot write ") + argv[3]);
        }

        const auto distinct = std::count_if(used.begin(), used.end(), [](int n) { return n > 0; });
        std::cout << "dictionary: " << dictionaryStats.lines << " lines, " << dictionaryStats.kept
                  << " words of 2 to 7 Persian letters\n"
                  << "common words: " << pool.listed << " listed, " << pool.words.size()
                  << " used, " << pool.notInDictionary.size() << " not in the dictionary, "
                  << pool.unusable.size() << " not 2 to 7 Persian letters, "
                  << pool.listed - static_cast<int>(pool.words.size()) -
                         static_cast<int>(pool.notInDictionary.size() + pool.unusable.size())
                  << " the same as another once آ is typed as ا\n"
                  << "wheels considered: " << candidates.size() << '\n'
                  << "levels: " << kLevelCount << '\n'
                  << "answers per level: min " << minAnswers << ", avg " << std::fixed
                  << std::setprecision(2) << static_cast<double>(totalAnswers) / kLevelCount
                  << ", max " << maxAnswers << '\n'
                  << "wheel sizes:";
        for (int size = kMinWheel; size <= kMaxWheel; ++size) {
            std::cout << ' ' << size << ": " << wheelSizes[static_cast<std::size_t>(size)];
        }
        std::cout << "\ndistinct words used: " << distinct << '\n';
    } catch (const std::exception& e) {
        std::cerr << "word_levels: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
