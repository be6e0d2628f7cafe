// word_levels: builds the offline word levels, the content asset "offline-word-game-levels", and
// the word pool they are made of (word-pool.txt beside this file, read by the content test).
//
// Where the words come from:
//   - common-words.txt beside this file: everyday words picked by hand (nouns, adjectives,
//     infinitives, little words, numbers and the verb forms players type first). They make the
//     early levels and are taken as they are: the dictionary below lacks some of the commonest.
//   - The frequent-word list of Debian's tesseract-ocr-fas (4.1.0): about 13,900 words that
//     Persian web text uses most, stored in fas.traineddata. generate-content unpacks it with
//     `combine_tessdata -u` and `dawg2wordlist` from Debian's tesseract-ocr. Install both with
//     `apt-get install tesseract-ocr tesseract-ocr-fas`. The list keeps no frequencies.
//   - /usr/share/hunspell/fa_IR.dic from Debian's myspell-fa (0.20070816): a frequent-list word
//     must also be in it, which drops most names, colloquial and misspelt forms.
//   - excluded-words.txt beside this file: what a player should not meet although the two lists
//     let it through: names and their adjectives, offensive words, colloquial and run-together
//     spellings, pieces of words.
// Every word is letters only: ي becomes ی and ك becomes ک; anything else that is not one of the
// 32 letters or آ drops the word (space, ZWNJ, diacritic, tatweel, digit, "-", أ إ ؤ ئ ة ء ...);
// 2 to 7 letters. Words that read the same once آ is typed as ا are one word, the first kept.
//
// The pool's order stands in for frequency: the hand list's words that the frequent list also
// holds, then the frequent list's own, then the hand list's own; within each, words with more of
// their inflected forms on the frequent list first.
//
// A level is the letters of one pool word (3 to 7 letters) and its answers, that word first. The
// wheel sizes grow along the play order, and so do the answers each level has, 2 at first and
// 10 at the end, whatever the wheel size. Every pool word that some level's wheel spells is the
// answer of a level, so a player who swipes it is never told it is wrong: if the grid lacks it,
// it counts as an extra word. The grid of every level keeps cells of 60 or more.
// No random draws: every run writes the same files.
//
// Usage: word_levels <fa_IR.dic> <frequent word list> <common-words.txt> <excluded-words.txt>
//                    <word-pool.txt> <offline-word-game-levels.json>

#include <algorithm>
#include <array>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/common/WriteIfChanged.h"
#include "tools/word_levels/GridFit.h"
#include "tools/word_levels/LevelBuilder.h"
#include "tools/word_levels/WordPool.h"

namespace {

using namespace word_levels;

constexpr int kBlock = 100;

void PrintList(const char* what, const std::vector<std::string>& words) {
    if (words.empty()) {
        return;
    }
    std::cout << what << ':';
    for (const auto& w : words) {
        std::cout << ' ' << w;
    }
    std::cout << '\n';
}

std::string LevelEntry(const Pool& pool, std::vector<int> answers) {
    std::sort(answers.begin(), answers.end(), [&](int a, int b) {
        const PoolWord& x = pool.words[static_cast<std::size_t>(a)];
        const PoolWord& y = pool.words[static_cast<std::size_t>(b)];
        return std::make_pair(x.length, x.codePoints) < std::make_pair(y.length, y.codePoints);
    });
    std::string entry;
    for (const int w : answers) {
        if (!entry.empty()) {
            entry += '-';
        }
        entry += pool.words[static_cast<std::size_t>(w)].text;
    }
    return entry;
}

int Cells(const Pool& pool, const Level& level) {
    int cells = 0;
    for (const int w : level.answers) {
        cells += pool.words[static_cast<std::size_t>(w)].length;
    }
    return cells;
}

void PrintSummary(const Pool& pool, const PoolReport& poolReport, const std::vector<Level>& levels,
                  const BuildReport& buildReport) {
    std::cout << "dictionary: " << poolReport.dictionaryWords
              << " words of 2 to 7 Persian letters\n"
              << "frequent list: " << poolReport.frequentLines << " words, "
              << poolReport.frequentGameWords << " of 2 to 7 Persian letters, "
              << poolReport.frequentNotInDictionary << " of those not in the dictionary, "
              << poolReport.excludedFound << " excluded\n"
              << "hand list: " << poolReport.handListed << " words\n";
    PrintList("hand list words that are not 2 to 7 Persian letters", poolReport.handUnusable);
    PrintList("excluded words that no source offers", poolReport.staleExclusions);
    std::array<int, kMaxWordLength + 1> byLength{};
    for (const auto& w : pool.words) {
        ++byLength[static_cast<std::size_t>(w.length)];
    }
    std::cout << "pool: " << pool.words.size() << " words (" << poolReport.sameOnceFolded
              << " more read the same once آ is typed as ا); by length:";
    for (int n = kMinWordLength; n <= kMaxWordLength; ++n) {
        std::cout << ' ' << n << ": " << byLength[static_cast<std::size_t>(n)];
    }
    std::cout << '\n';

    std::array<int, kMaxWordLength + 1> wheels{};
    std::vector<int> uses(pool.words.size(), 0);
    std::set<int> spelled;
    int fewest = 1000;
    int most = 0;
    long total = 0;
    for (const Level& level : levels) {
        ++wheels[static_cast<std::size_t>(level.size)];
        for (const int w : level.answers) {
            ++uses[static_cast<std::size_t>(w)];
        }
        spelled.insert(level.spelled.begin(), level.spelled.end());
        const int n = static_cast<int>(level.answers.size());
        fewest = std::min(fewest, n);
        most = std::max(most, n);
        total += n;
    }
    std::cout << "levels: " << levels.size() << "; wheel sizes:";
    for (int n = 3; n <= kMaxWordLength; ++n) {
        std::cout << ' ' << n << ": " << wheels[static_cast<std::size_t>(n)];
    }
    std::cout << "\nanswers per level: min " << fewest << ", avg " << std::fixed
              << std::setprecision(2) << static_cast<double>(total) / levels.size() << ", max "
              << most << '\n';
    const auto distinct = std::count_if(uses.begin(), uses.end(), [](int n) { return n > 0; });
    const auto over = std::count_if(levels.begin(), levels.end(), [](const Level& l) {
        return static_cast<int>(l.answers.size()) > l.target;
    });
    std::cout << "distinct answers: " << distinct << "\n"
              << "pool words some wheel spells: " << spelled.size()
              << ", placed as answers besides the wheels' own words and the frequent ones: "
              << buildReport.required << "\n"
              << "levels with an answer more than their count: " << over
              << ", answers taken out for readable cells: " << buildReport.trimmed << '\n';

    int topAnswered = 0;
    std::vector<std::string> topMissing;
    for (int w = 0; w < std::min<int>(kTopWords, static_cast<int>(pool.words.size())); ++w) {
        if (uses[static_cast<std::size_t>(w)] > 0) {
            ++topAnswered;
        } else {
            topMissing.push_back(pool.words[static_cast<std::size_t>(w)].text);
        }
    }
    std::cout << "the pool's " << kTopWords << " most frequent words: " << topAnswered
              << " are answers that a wheel spells (" << std::setprecision(1)
              << 100.0 * topAnswered / kTopWords << "%)\n";
    PrintList("  not spelled by any wheel", topMissing);

    std::cout << "per block of " << kBlock << " levels: answers avg (min-max), cells avg, "
              << "smallest cell\n";
    for (std::size_t from = 0; from < levels.size(); from += kBlock) {
        const std::size_t to = std::min(levels.size(), from + kBlock);
        int sum = 0;
        int low = 1000;
        int high = 0;
        int cells = 0;
        int smallestCell = 1000;
        for (std::size_t i = from; i < to; ++i) {
            const int n = static_cast<int>(levels[i].answers.size());
            sum += n;
            low = std::min(low, n);
            high = std::max(high, n);
            cells += Cells(pool, levels[i]);
            std::vector<int> lengths;
            for (const int w : levels[i].answers) {
                lengths.push_back(pool.words[static_cast<std::size_t>(w)].length);
            }
            smallestCell = std::min(smallestCell, GridCellSize(lengths));
        }
        const double count = static_cast<double>(to - from);
        std::cout << "  " << std::setw(4) << from + 1 << '-' << std::setw(4) << to << ": "
                  << std::setprecision(2) << sum / count << " (" << low << '-' << high << "), "
                  << std::setprecision(1) << cells / count << ", " << smallestCell << '\n';
    }
}

// Every pool word a wheel spells must be an answer somewhere; the generator refuses otherwise.
void CheckEverySpelledWordAnswers(const Pool& pool, const std::vector<Level>& levels) {
    std::set<int> answers;
    for (const Level& level : levels) {
        answers.insert(level.answers.begin(), level.answers.end());
    }
    for (const Level& level : levels) {
        for (const int w : level.spelled) {
            if (answers.count(w) == 0) {
                throw std::runtime_error("level " + std::to_string(level.position) + " spells " +
                                         pool.words[static_cast<std::size_t>(w)].text +
                                         ", which answers no level");
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::cerr << "usage: word_levels <fa_IR.dic> <frequent word list> <common-words.txt> "
                     "<excluded-words.txt> <word-pool.txt> <offline-word-game-levels.json>\n";
        return 2;
    }
    try {
        PoolReport poolReport;
        const Pool pool = BuildPool({argv[1], argv[2], argv[3], argv[4]}, poolReport);
        if (!poolReport.handExcluded.empty()) {
            std::ostringstream words;
            for (const auto& w : poolReport.handExcluded) {
                words << ' ' << w;
            }
            throw std::runtime_error("on the hand list and the exclusion list:" + words.str());
        }
        BuildReport buildReport;
        const auto levels = BuildLevels(pool, buildReport);
        CheckEverySpelledWordAnswers(pool, levels);

        nlohmann::json entries = nlohmann::json::array();
        for (const Level& level : levels) {
            entries.push_back(LevelEntry(pool, level.answers));
        }
        if (!tools::WriteIfChanged(argv[5], PoolFileText(pool))) {
            throw std::runtime_error(std::string("cannot write ") + argv[5]);
        }
        if (!tools::WriteIfChanged(argv[6], entries.dump(2) + '\n')) {
            throw std::runtime_error(std::string("cannot write ") + argv[6]);
        }
        PrintSummary(pool, poolReport, levels, buildReport);
    } catch (const std::exception& e) {
        std::cerr << "word_levels: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
