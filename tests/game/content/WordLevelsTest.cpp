#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Utf8.h"
#include "tests/game/content/ContentFiles.h"

namespace {

using content_test::LoadContent;

// The Persian letters an answer may hold; آ is shown as itself and typed as ا.
const std::u32string kPersianLetters = U"ابپتثجچحخدذرزژسشصضطظعغفقکگلمنوهیآ";
constexpr std::size_t kLeastLevels = 1200;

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
};

// Why the stored entry is not a playable level, or "" when it is. The wheel is built as the
// level loader builds it: every answer with آ folded to ا, each letter as often as the answer that
// uses it most.
std::string LevelFault(const std::string& entry, LevelShape& shape) {
    const auto answers = SplitAnswers(entry);
    std::set<std::u32string> seen;
    std::map<char32_t, std::size_t> wheel;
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
    }
    shape.answers = answers.size();
    for (const auto& [letter, count] : wheel) {
        shape.wheel += count;
    }
    if (shape.answers > 8) {
        return "more than 8 answers";
    }
    if (shape.wheel < 3 || shape.wheel > 7) {
        return "a wheel of " + std::to_string(shape.wheel) + " letters";
    }
    if (shape.cells >= 255) {
        return "255 cells or more";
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
        {"کتاب-", false},                               // empty answer
        {"كتاب", false},                                // Arabic kaf
        {"يار-راه", false},                             // Arabic yeh
        {"کتاب\u200cها", false},                        // zero-width non-joiner
        {"کتابِ", false},                                // diacritic
        {"آب-اب-باد", false},                           // the same once آ is typed as ا
        {"اب", false},                                  // two-letter wheel
        {"بزرگترین", false},                            // eight-letter wheel
        {"باد-داب-بد-اب-آبا-ادب-دبا-بادا-ابد", false},  // nine answers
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

}  // namespace
