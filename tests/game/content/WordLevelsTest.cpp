#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Utf8.h"
#include "game/word_game/GridLayout.h"
#include "tests/game/content/ContentFiles.h"

namespace {

using content_test::LoadContent;

// The Persian letters an answer may hold; آ is shown as itself and typed as ا.
const std::u32string kPersianLetters = U"ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیآ";
constexpr std::size_t kLeastLevels = 1200;
// The word-game scene's grid area, and the smallest cell still easy to read on a phone.
constexpr float kGridWidth = 960;
constexpr float kGridHeight = 470;
constexpr float kSmallestReadableCell = 60;
// Past this a level is a chore however its grid fits.
constexpr std::size_t kMostAnswers = 12;

std::vector<std::string> SplitAnswers(const std::string& entry) {
    std::vector<std::string> answers;
    std::size_t start = 0;
    while (true) {
        const auto dash = entry.find('-', start);
        answers.push_back(entry.substr(start, dash - start));
        if (dash == std::string::npos) {
            return answers;
        }
        start = dash + 1;
    }
}

struct LevelShape {
    std::size_t answers = 0;
    std::size_t wheel = 0;  // letters on the wheel
    std::size_t cells = 0;
    float cellSize = 0;  // as the grid lays the answers out
};

// Why the stored entry is not a playable level, or "" when it is. The wheel is built as the
// level loader builds it: every answer with آ folded to ا, each letter as often as the answer that
// uses it most.
std::string LevelFault(const std::string& entry, LevelShape& shape) {
    const auto answers = SplitAnswers(entry);
    std::set<std::u32string> seen;
    std::map<char32_t, std::size_t> wheel;
    std::vector<int> lengths;
    shape = {};
    for (const auto& answer : answers) {
        if (!engine::IsValidUtf8(answer)) {
            return "not UTF-8";
        }
        std::u32string letters = engine::DecodeUtf8(answer);
        if (letters.size() < 2) {
            return "answer \"" + answer + "\" is shorter than two letters";
        }
        if (letters.find_first_not_of(kPersianLetters) != std::u32string::npos) {
            return "answer \"" + answer + "\" holds something other than Persian letters";
        }
        std::replace(letters.begin(), letters.end(), U'آ', U'ا');
        if (!seen.insert(letters).second) {
            return "answer \"" + answer + "\" repeats";
        }
        std::map<char32_t, std::size_t> counts;
        for (const char32_t cp : letters) {
            ++counts[cp];
        }
        for (const auto& [letter, count] : counts) {
            wheel[letter] = std::max(wheel[letter], count);
        }
        shape.cells += letters.size();
        lengths.push_back(static_cast<int>(letters.size()));
    }
    shape.answers = answers.size();
    for (const auto& [letter, count] : wheel) {
        shape.wheel += count;
    }
    if (shape.answers > kMostAnswers) {
        return "more than " + std::to_string(kMostAnswers) + " answers";
    }
    if (shape.wheel < 3 || shape.wheel > 7) {
        return "a wheel of " + std::to_string(shape.wheel) + " letters";
    }
    if (shape.cells >= 255) {
        return "255 cells or more";
    }
    std::sort(lengths.begin(), lengths.end());
    shape.cellSize = game::GridLayout::Pack(lengths, kGridWidth, kGridHeight).cellSize;
    if (shape.cellSize < kSmallestReadableCell) {
        return "cells of " + std::to_string(static_cast<int>(shape.cellSize)) + " in the grid";
    }
    return "";
}

TEST(WordLevelRules, CatchFaultyEntries) {
    struct Case {
        const char* entry;
        bool playable;
    };
    const Case cases[] = {
        {"کتاب-تاب-آب", true},
        {"آب-باد", true},
        {"کتاب-", false},                              // empty answer
        {"كتاب", false},                               // Arabic kaf
        {"يار-راه", false},                            // Arabic yeh
        {"کتاب\u200cها", false},                       // zero-width non-joiner
        {"کتابِ", false},                               // diacritic
        {"آب-اب-باد", false},                          // the same once آ is typed as ا
        {"اب", false},                                 // two-letter wheel
        {"بزرگترین", false},                           // eight-letter wheel
        {"باد-داب-بد-اب-آبا-ادب-دبا-بادا-ابد", true},  // nine short answers fit
        {"ابپتثجچ-بپتثجچا-پتثجچاب-تثجچابپ-ثجچابپت-جچابپتث-چابپتثج-اپبتثجچ-اتپبثجچ-"
         "اثپتبجچ-اجپتثبچ-اچپتثجب",
         false},  // twelve long answers: cells too small to read
    };
    for (const auto& c : cases) {
        LevelShape shape;
        EXPECT_EQ(LevelFault(c.entry, shape).empty(), c.playable) << c.entry;
    }
}

TEST(WordLevels, EveryLevelIsPlayable) {
    const auto levels = LoadContent("offline-word-game-levels");
    ASSERT_TRUE(levels.is_array());
    EXPECT_GE(levels.size(), kLeastLevels);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        LevelShape shape;
        const auto fault = levels[i].is_string() ? LevelFault(levels[i].get<std::string>(), shape)
                                                 : std::string("not a string");
        if (!fault.empty() && faults.size() < 10) {
            faults.push_back("level " + std::to_string(i + 1) + ": " + fault);
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(WordLevels, GetHarderWithTheLevelNumber) {
    const auto levels = LoadContent("offline-word-game-levels");
    ASSERT_GE(levels.size(), 200u);
    const auto average = [&](std::size_t from, std::size_t to, auto part) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) {
            LevelShape shape;
            LevelFault(levels[i].get<std::string>(), shape);
            sum += static_cast<double>(part(shape));
        }
        return sum / static_cast<double>(to - from);
    };
    const auto wheel = [](const LevelShape& s) { return s.wheel; };
    const auto answers = [](const LevelShape& s) { return s.answers; };
    const std::size_t n = levels.size();
    EXPECT_LT(average(0, 100, wheel), average(n - 100, n, wheel));
    EXPECT_LT(average(0, 100, answers), average(n - 100, n, answers));
    LevelShape first;
    LevelFault(levels[0].get<std::string>(), first);
    EXPECT_LE(first.wheel, 4u);
    EXPECT_LE(first.answers, 2u);
}

// The pool the levels are made of, folded as the guess judging folds it.
std::vector<std::u32string> ReadWordPool() {
    std::ifstream in(QUOREL_WORD_POOL, std::ios::binary);
    std::vector<std::u32string> words;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() != '#') {
            std::u32string word = engine::DecodeUtf8(line);
            std::replace(word.begin(), word.end(), U'آ', U'ا');
            words.push_back(std::move(word));
        }
    }
    return words;
}

using LetterCounts = std::map<char32_t, std::size_t>;

LetterCounts CountLetters(const std::u32string& word) {
    LetterCounts counts;
    for (const char32_t cp : word) {
        ++counts[cp];
    }
    return counts;
}

bool Spells(const LetterCounts& wheel, const LetterCounts& word) {
    return std::all_of(word.begin(), word.end(), [&](const auto& letter) {
        const auto on = wheel.find(letter.first);
        return on != wheel.end() && on->second >= letter.second;
    });
}

// A player who swipes a pool word on a wheel that spells it must never be told it is wrong: it
// answers the level or, as an answer of another level, counts as an extra word.
TEST(WordLevels, EveryPoolWordAWheelSpellsAnswersSomeLevel) {
    const auto levels = LoadContent("offline-word-game-levels");
    const auto pool = ReadWordPool();
    ASSERT_GT(pool.size(), 3000u);
    std::set<std::u32string> answers;
    std::vector<LetterCounts> wheels;
    for (const auto& entry : levels) {
        LetterCounts wheel;
        for (const auto& answer : SplitAnswers(entry.get<std::string>())) {
            std::u32string letters = engine::DecodeUtf8(answer);
            std::replace(letters.begin(), letters.end(), U'آ', U'ا');
            for (const auto& [letter, count] : CountLetters(letters)) {
                wheel[letter] = std::max(wheel[letter], count);
            }
            answers.insert(std::move(letters));
        }
        wheels.push_back(std::move(wheel));
    }
    std::vector<std::string> faults;
    for (const auto& word : pool) {
        if (answers.count(word) > 0) {
            continue;
        }
        const auto counts = CountLetters(word);
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            if (Spells(wheels[i], counts)) {
                faults.push_back("level " + std::to_string(i + 1) + " spells " +
                                 engine::EncodeUtf8(word) + ", an answer of no level");
                break;
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " words, first: " << faults.front();
}

// Each player meets the stored levels shuffled within blocks of 50, so difficulty must not fall
// from one block to the next by more than a small step.
TEST(WordLevels, AnswerCountsDoNotFallBetweenBlocks) {
    const auto levels = LoadContent("offline-word-game-levels");
    constexpr std::size_t kBlock = 100;
    constexpr double kSmallStep = 0.25;
    double previous = 0;
    for (std::size_t from = 0; from + kBlock <= levels.size(); from += kBlock) {
        double sum = 0;
        for (std::size_t i = from; i < from + kBlock; ++i) {
            sum += static_cast<double>(SplitAnswers(levels[i].get<std::string>()).size());
        }
        const double average = sum / kBlock;
        EXPECT_GE(average, previous - kSmallStep)
            << "levels " << from + 1 << " to " << from + kBlock;
        previous = average;
    }
}

}  // namespace
