#include "tools/word_levels/LevelBuilder.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "tools/word_levels/AnswerMatching.h"
#include "tools/word_levels/GridFit.h"

namespace word_levels {

namespace {

constexpr int kMinWheel = 3;
constexpr int kMaxWheel = 7;
// Levels per wheel size 3..7, in play order; they add up to kLevelCount.
constexpr std::array<int, 5> kLevelsPerWheelSize = {40, 210, 500, 700, 550};
// Answers a level should have, straight between these (position, answers) points: they rise
// with the level number whatever the wheel size, so a larger wheel never brings fewer answers.
constexpr std::array<std::pair<int, int>, 9> kTargetCurve = {
    {{1, 2}, {30, 3}, {150, 4}, {400, 5}, {700, 6}, {1000, 7}, {1300, 8}, {1650, 9}, {2000, 10}}};
// No level has fewer answers.
constexpr int kFewestAnswers = 2;
// Early levels use the hand list and the most frequent words only; the rest come in gradually:
// level p may have the pool's first kGateStart + kGateStep * p words.
constexpr int kGateStart = 2000;
constexpr int kGateStep = 10;
// Two-letter words are easy to stumble on in large wheels: at most one per level, on small
// wheels, unless only larger wheels spell the word.
constexpr int kTwoLetterWheelLimit = 5;
// A word that is already the answer of this many levels gives way to others when levels fill up.
constexpr int kWellUsed = 8;
// Within a wheel size, levels whose wheels spell fewer words come first, up to this many words.
constexpr int kWordsToOrderBy = 15;

static_assert(kLevelsPerWheelSize[0] + kLevelsPerWheelSize[1] + kLevelsPerWheelSize[2] +
                  kLevelsPerWheelSize[3] + kLevelsPerWheelSize[4] ==
              kLevelCount);

int TargetAnswers(int position) {
    for (std::size_t k = 1; k < kTargetCurve.size(); ++k) {
        const auto [x0, y0] = kTargetCurve[k - 1];
        const auto [x1, y1] = kTargetCurve[k];
        if (position <= x1) {
            return y0 + ((y1 - y0) * (position - x0) * 2 + (x1 - x0)) / ((x1 - x0) * 2);
        }
    }
    return kTargetCurve.back().second;
}

bool MayAnswer(const Pool& pool, int word, int position, int wheelSize) {
    const PoolWord& w = pool.words[static_cast<std::size_t>(word)];
    if (w.length == 2 && wheelSize > kTwoLetterWheelLimit) {
        return false;
    }
    return w.handPicked || word < kGateStart + kGateStep * position;
}

struct Band {
    int size = 0;
    int first = 0;  // positions, 1-based
    int last = 0;
};

std::vector<Band> Bands() {
    std::vector<Band> bands;
    int next = 1;
    for (int size = kMinWheel; size <= kMaxWheel; ++size) {
        const int count = kLevelsPerWheelSize[static_cast<std::size_t>(size - kMinWheel)];
        bands.push_back({size, next, next + count - 1});
        next += count;
    }
    return bands;
}

class Speller {
public:
    explicit Speller(const Pool& pool) : pool_(pool), byLength_(kMaxWordLength + 1) {
        for (std::size_t i = 0; i < pool.words.size(); ++i) {
            byLength_[static_cast<std::size_t>(pool.words[i].length)].push_back(
                static_cast<int>(i));
        }
    }

    // The pool words a wheel spells, in pool order.
    std::vector<int> Spelled(const Counts& wheel) const {
        std::vector<int> words;
        for (int length = kMinWordLength; length <= Size(wheel); ++length) {
            for (const int i : byLength_[static_cast<std::size_t>(length)]) {
                if (Fits(pool_.words[static_cast<std::size_t>(i)].counts, wheel)) {
                    words.push_back(i);
                }
            }
        }
        std::sort(words.begin(), words.end());
        return words;
    }

private:
    const Pool& pool_;
    std::vector<std::vector<int>> byLength_;
};

std::vector<int> Usable(const Pool& pool, const Level& level) {
    std::vector<int> usable;
    for (const int w : level.spelled) {
        if (MayAnswer(pool, w, level.position, level.size)) {
            usable.push_back(w);
        }
    }
    return usable;
}

// The answers a level can have at most: its usable words, one two-letter word among them.
int AnswersAvailable(const Pool& pool, const std::vector<int>& usable) {
    int longer = 0;
    bool twoLetter = false;
    for (const int w : usable) {
        if (pool.words[static_cast<std::size_t>(w)].length == 2) {
            twoLetter = true;
        } else {
            ++longer;
        }
    }
    return longer + (twoLetter ? 1 : 0);
}

// The wheels of one wheel size, one pool word's letters each. Chosen one at a time: first wheels
// that spell frequent words no wheel chosen so far spells, then wheels whose word is not an
// inflected form, then those spelling more such frequent words, then by pool order. Each must
// give its level enough answers at the start of the band; within the band, wheels with fewer
// words come first, where levels have fewer answers.
std::vector<Level> ChooseWheels(const Pool& pool, const Speller& speller, const Band& band,
                                std::vector<bool>& covered) {
    std::map<Counts, int> bases;
    for (std::size_t i = 0; i < pool.words.size(); ++i) {
        if (pool.words[i].length == band.size) {
            bases.emplace(pool.words[i].counts, static_cast<int>(i));
        }
    }
    std::vector<Level> candidates;
    std::vector<std::vector<int>> topSpelled;
    for (const auto& [wheel, base] : bases) {
        if (!MayAnswer(pool, base, band.first, band.size)) {
            continue;
        }
        Level level;
        level.position = band.first;
        level.wheel = wheel;
        level.size = band.size;
        level.base = base;
        level.spelled = speller.Spelled(wheel);
        // A frequent word whose letters spell little else still gets its wheel, one answer short
        // of its neighbours at most.
        const bool frequentBase = base < kTopWords && !covered[static_cast<std::size_t>(base)];
        const int target = TargetAnswers(band.first);
        if (AnswersAvailable(pool, Usable(pool, level)) <
            (frequentBase ? std::max(kFewestAnswers, target - 1) : target)) {
            continue;
        }
        std::vector<int> top;
        for (const int w : level.spelled) {
            if (w < kTopWords) {
                top.push_back(w);
            }
        }
        topSpelled.push_back(std::move(top));
        candidates.push_back(std::move(level));
    }
    const int wanted = band.last - band.first + 1;
    if (static_cast<int>(candidates.size()) < wanted) {
        throw std::runtime_error("too few wheels of " + std::to_string(band.size) +
                                 " letters: " + std::to_string(candidates.size()));
    }
    std::vector<bool> taken(candidates.size(), false);
    std::vector<Level> chosen;
    while (static_cast<int>(chosen.size()) < wanted) {
        std::size_t best = candidates.size();
        std::tuple<int, bool, int, int> bestKey;
        for (std::size_t c = 0; c < candidates.size(); ++c) {
            if (taken[c]) {
                continue;
            }
            const int uncovered = static_cast<int>(
                std::count_if(topSpelled[c].begin(), topSpelled[c].end(),
                              [&](int w) { return !covered[static_cast<std::size_t>(w)]; }));
            const int base = candidates[c].base;
            const auto key = std::make_tuple(
                -std::min(uncovered, 2), pool.words[static_cast<std::size_t>(base)].looksInflected,
                -uncovered, base);
            if (best == candidates.size() || key < bestKey) {
                best = c;
                bestKey = key;
            }
        }
        taken[best] = true;
        for (const int w : candidates[best].spelled) {
            covered[static_cast<std::size_t>(w)] = true;
        }
        chosen.push_back(candidates[best]);
    }
    std::stable_sort(chosen.begin(), chosen.end(), [&](const Level& a, const Level& b) {
        const auto give = [&](const Level& l) {
            return std::min(AnswersAvailable(pool, Usable(pool, l)),
                            static_cast<int>(kWordsToOrderBy));
        };
        return std::make_pair(give(a), a.base) < std::make_pair(give(b), b.base);
    });
    return chosen;
}

// The levels that may have the word as an answer, in play order; when none may, every level
// whose wheel spells it.
std::vector<int> AnswerOptions(const std::vector<Level>& levels, int word) {
    std::vector<int> options;
    for (const Level& level : levels) {
        if (std::binary_search(level.usable.begin(), level.usable.end(), word)) {
            options.push_back(level.position - 1);
        }
    }
    if (options.empty()) {
        for (const Level& level : levels) {
            if (std::binary_search(level.spelled.begin(), level.spelled.end(), word)) {
                options.push_back(level.position - 1);
            }
        }
    }
    return options;
}

// Half of each level's answers besides its base go to the most frequent words its wheel spells,
// each word to a few levels at most, before the rarer words that must be answers somewhere take
// the rest of the room.
void ReserveFrequentAnswers(const Pool& pool, std::vector<Level>& levels) {
    std::vector<int> uses(pool.words.size(), 0);
    for (Level& level : levels) {
        level.answers = {level.base};
        ++uses[static_cast<std::size_t>(level.base)];
    }
    for (Level& level : levels) {
        int reserve = (level.target - 1) / 2;
        for (const int w : level.usable) {  // in pool order
            if (reserve == 0) {
                break;
            }
            if (w == level.base || pool.words[static_cast<std::size_t>(w)].length == 2 ||
                uses[static_cast<std::size_t>(w)] >= kWellUsed) {
                continue;
            }
            level.answers.push_back(w);
            ++uses[static_cast<std::size_t>(w)];
            --reserve;
        }
    }
}

// Makes every spelled word an answer somewhere: the two-letter words first (one per level), then
// the rest, words with the fewest levels to go to first.
void PlaceRequiredWords(const Pool& pool, std::vector<Level>& levels, BuildReport& report) {
    std::set<int> answered;
    for (const Level& level : levels) {
        answered.insert(level.answers.begin(), level.answers.end());
    }
    std::set<int> required;
    for (const Level& level : levels) {
        for (const int w : level.spelled) {
            if (answered.count(w) == 0) {
                required.insert(w);
            }
        }
    }
    report.required = static_cast<int>(required.size());
    std::vector<std::pair<std::vector<int>, int>> twoLetter;
    std::vector<std::pair<std::vector<int>, int>> longer;
    for (const int w : required) {
        auto options = AnswerOptions(levels, w);
        (pool.words[static_cast<std::size_t>(w)].length == 2 ? twoLetter : longer)
            .emplace_back(std::move(options), w);
    }
    const auto fewestOptionsFirst = [](const auto& a, const auto& b) {
        return std::make_pair(a.first.size(), a.second) < std::make_pair(b.first.size(), b.second);
    };
    std::sort(twoLetter.begin(), twoLetter.end(), fewestOptionsFirst);
    std::sort(longer.begin(), longer.end(), fewestOptionsFirst);

    AnswerMatching shortWords(std::vector<int>(levels.size(), 1));
    for (const auto& [options, w] : twoLetter) {
        if (!shortWords.Place(w, options)) {
            shortWords.Force(w, options.front());
        }
    }
    std::vector<int> room;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        room.push_back(levels[i].target - static_cast<int>(levels[i].answers.size()) -
                       static_cast<int>(shortWords.Members(static_cast<int>(i)).size()));
    }
    AnswerMatching words(room);
    for (const auto& [options, w] : longer) {
        if (!words.Place(w, options)) {
            // Over the target in the level that is least over it, the first on a tie.
            int best = options.front();
            for (const int level : options) {
                const auto over = [&](int l) {
                    return static_cast<int>(words.Members(l).size()) - room[l];
                };
                if (over(level) < over(best)) {
                    best = level;
                }
            }
            words.Force(w, best);
        }
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto& answers = levels[i].answers;
        for (const auto* matching : {&shortWords, &words}) {
            const auto& members = matching->Members(static_cast<int>(i));
            answers.insert(answers.end(), members.begin(), members.end());
        }
    }
}

// Brings levels that took a word past their target back to it, taking out answers that other
// levels also have, the most used first.
void TrimOverflow(const Pool& pool, std::vector<Level>& levels) {
    std::vector<int> uses(pool.words.size(), 0);
    for (const Level& level : levels) {
        for (const int w : level.answers) {
            ++uses[static_cast<std::size_t>(w)];
        }
    }
    for (Level& level : levels) {
        while (static_cast<int>(level.answers.size()) > level.target) {
            auto drop = level.answers.end();
            for (auto it = level.answers.begin() + 1; it != level.answers.end(); ++it) {
                if (uses[static_cast<std::size_t>(*it)] > 1 &&
                    (drop == level.answers.end() ||
                     uses[static_cast<std::size_t>(*it)] > uses[static_cast<std::size_t>(*drop)])) {
                    drop = it;
                }
            }
            if (drop == level.answers.end()) {
                break;
            }
            --uses[static_cast<std::size_t>(*drop)];
            level.answers.erase(drop);
        }
    }
}

// Tops each level up to its target with the words a player finds most easily: frequent ones not
// used too often yet, longer before shorter.
void FillLevels(const Pool& pool, std::vector<Level>& levels) {
    std::vector<int> uses(pool.words.size(), 0);
    for (const Level& level : levels) {
        for (const int w : level.answers) {
            ++uses[static_cast<std::size_t>(w)];
        }
    }
    for (Level& level : levels) {
        const auto length = [&](int w) { return pool.words[static_cast<std::size_t>(w)].length; };
        bool hasTwoLetter = std::any_of(level.answers.begin(), level.answers.end(),
                                        [&](int w) { return length(w) == 2; });
        std::vector<int> candidates;
        for (const int w : level.usable) {
            if (std::find(level.answers.begin(), level.answers.end(), w) == level.answers.end()) {
                candidates.push_back(w);
            }
        }
        const auto key = [&](int w) {
            const int n = uses[static_cast<std::size_t>(w)];
            return std::make_tuple(n >= kWellUsed, w >= kTopWords, -length(w), n, w);
        };
        std::sort(candidates.begin(), candidates.end(),
                  [&](int a, int b) { return key(a) < key(b); });
        for (const int w : candidates) {
            if (static_cast<int>(level.answers.size()) >= level.target) {
                break;
            }
            if (length(w) == 2) {
                if (hasTwoLetter) {
                    continue;
                }
                hasTwoLetter = true;
            }
            level.answers.push_back(w);
            ++uses[static_cast<std::size_t>(w)];
        }
    }
}

std::vector<int> Lengths(const Pool& pool, const std::vector<int>& words) {
    std::vector<int> lengths;
    for (const int w : words) {
        lengths.push_back(pool.words[static_cast<std::size_t>(w)].length);
    }
    return lengths;
}

// Takes the longest answers that other levels also have out of a level until its cells are large
// enough to read.
void KeepGridsReadable(const Pool& pool, std::vector<Level>& levels, BuildReport& report) {
    std::vector<int> uses(pool.words.size(), 0);
    for (const Level& level : levels) {
        for (const int w : level.answers) {
            ++uses[static_cast<std::size_t>(w)];
        }
    }
    for (Level& level : levels) {
        while (GridCellSize(Lengths(pool, level.answers)) < kSmallestReadableCell) {
            auto drop = level.answers.end();
            for (auto it = level.answers.begin() + 1; it != level.answers.end(); ++it) {
                if (uses[static_cast<std::size_t>(*it)] > 1 &&
                    (drop == level.answers.end() ||
                     pool.words[static_cast<std::size_t>(*it)].length >=
                         pool.words[static_cast<std::size_t>(*drop)].length)) {
                    drop = it;
                }
            }
            if (drop == level.answers.end()) {
                throw std::runtime_error("level " + std::to_string(level.position) +
                                         " does not fit the grid");
            }
            --uses[static_cast<std::size_t>(*drop)];
            level.answers.erase(drop);
            ++report.trimmed;
        }
    }
}

}  // namespace

std::vector<Level> BuildLevels(const Pool& pool, BuildReport& report) {
    const Speller speller(pool);
    std::vector<bool> covered(pool.words.size(), false);
    const auto bands = Bands();
    std::vector<std::vector<Level>> byBand(bands.size());
    // Larger wheels first: they spell the most frequent words, and the smaller wheels then go to
    // the frequent words that no larger wheel holds.
    for (std::size_t b = bands.size(); b-- > 0;) {
        byBand[b] = ChooseWheels(pool, speller, bands[b], covered);
    }
    std::vector<Level> levels;
    for (auto& band : byBand) {
        for (Level& level : band) {
            level.position = static_cast<int>(levels.size()) + 1;
            level.usable = Usable(pool, level);
            level.target =
                std::min(TargetAnswers(level.position), AnswersAvailable(pool, level.usable));
            levels.push_back(std::move(level));
        }
    }
    ReserveFrequentAnswers(pool, levels);
    PlaceRequiredWords(pool, levels, report);
    TrimOverflow(pool, levels);
    FillLevels(pool, levels);
    KeepGridsReadable(pool, levels, report);
    return levels;
}

}  // namespace word_levels
