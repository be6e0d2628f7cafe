/*
 * Tests the offline word levels, which come from a JSON asset, and the list of extra words a
 * player has found, which lives in a data file. The level repository takes no arguments, so the
 * run that provides the assets is set up before it in each test. The extra word repository loads
 * over several frames: it reads its own file if there is one and otherwise copies the found words
 * from the old database table. Stop hands back the saved data, which the tests inspect or pass to
 * a second run as a restart.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/persistence/ExtraWordRepository.h"
#include "game/persistence/OfflineWordGameRepository.h"
#include "tests/game/persistence/RepositoryRun.h"

namespace game {
namespace {

using FileRepository::ExtraWordRepository;
using testing::Content;
using testing::RepositoryRun;
using testing::SavedData;
using Words = std::vector<std::string>;

// One text per level, with its answers joined by hyphens. The double hyphen in the third text
// produces an empty piece between "pear" and "fig".
const Content kLevels = {
    {"offline-word-game-levels", R"(["سبد-بد","آب","Apple-pear--fig","نان-سبد"])"}};

TEST(OfflineWordGameRepository, LevelsSplitAtHyphensInTheAssetsOrder) {
    RepositoryRun run([](engine::Container&) {}, kLevels);
    const OfflineWordGameRepository repository;
    struct Case {
        int level;
        std::optional<Words> answers;
    };
    // Levels count from 1, so with four texts 0 and 5 are the nearest numbers outside the range. A
    // negative number gives nullopt too.
    const Case cases[] = {
        {1, Words{"سبد", "بد"}},
        {2, Words{"آب"}},
        {3, Words{"Apple", "pear", "", "fig"}},  // empty pieces are kept
        {4, Words{"نان", "سبد"}},
        {0, std::nullopt},
        {5, std::nullopt},
        {-3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(repository.GetById(c.level), c.answers);
    }
    EXPECT_TRUE(run.test().log().ContainsAt(engine::LogLevel::Warning, "there is no level 5"));
}

TEST(OfflineWordGameRepository, HasWordKnowsEveryLevelsAnswersExactly) {
    RepositoryRun run([](engine::Container&) {}, kLevels);
    const OfflineWordGameRepository repository;
    // These words come from levels 4, 1, 3 and 3, so the search is not tied to one level.
    for (const char* word : {"نان", "بد", "fig", "Apple"})
        EXPECT_TRUE(repository.HasWord(word)) << word;
    // Near misses: other letter case, the start of an answer, an answer with a letter added, and a
    // level text that was not split.
    for (const char* word : {"apple", "APPLE", "سب", "آبی", "Apple-pear"})
        EXPECT_FALSE(repository.HasWord(word)) << word;
}

TEST(OfflineWordGameRepository, AnAssetThatIsNotAnArrayOfTextsLeavesNoLevels) {
    // An object, an array with a number in it, and a text that breaks off. In the second one "a"
    // is a proper entry, yet HasWord must not find it: the asset is taken whole or not at all.
    for (const char* text : {R"({"a":1})", R"(["a",2])", "[\"a\""}) {
        SCOPED_TRACE(text);
        RepositoryRun run([](engine::Container&) {}, {{"offline-word-game-levels", text}});
        const OfflineWordGameRepository repository;
        EXPECT_EQ(repository.GetById(1), std::nullopt);
        EXPECT_FALSE(repository.HasWord("a"));
        EXPECT_TRUE(run.test().log().ContainsAt(engine::LogLevel::Error,
                                                "the word levels cannot be loaded"));
    }
}

TEST(OfflineWordGameRepository, TheShippedLevelsLoad) {
    RepositoryRun run([](engine::Container&) {});
    const OfflineWordGameRepository repository;
    const auto first = repository.GetById(1);
    // Has to stop the test on failure, because the next line dereferences the optional.
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(repository.HasWord(first->front()));
}

// ---- Extra words ----

void BindExtraWords(engine::Container& container) {
    container.Bind<ExtraWordRepository>().FromNewComponentOnRoot().Eager();
}

// Runs the repository on a given set of saved data. Tests call Load before they look at stored
// words, and File looks at the data file while the run is still going.
struct ExtraWordRun : RepositoryRun {
    explicit ExtraWordRun(const SavedData& saved = {}) : RepositoryRun(BindExtraWords, {}, saved) {}
    ExtraWordRepository& repository() { return container().Resolve<ExtraWordRepository>(); }
    void Load() {
        ASSERT_TRUE(test().RunUntil([&] { return repository().IsLoaded(); }));
    }
    std::optional<std::string> File() { return ReadDataFile(ExtraWordRepository::kFileName); }
};

// The last column marks a word as found. Row 2 has 0 and is not copied, while the word in rows 1
// and 4 appears twice, so three words are expected and the duplicate stays.
const char* kLegacyWords =
    "INSERT INTO ExtraWordDAO VALUES (1, 'سیب', 1), (2, 'نان', 0), (3, 'آب', 1), (4, 'سیب', 1);";

TEST(ExtraWordRepository, FirstStartCopiesTheFoundLegacyWordsOnceTheDatabaseOpens) {
    struct Case {
        const char* name;
        std::string statements;
        Words expected;
        std::string file;
    };
    const Case cases[] = {
        {"empty table", "", {}, "[]"},
        {"legacy rows", kLegacyWords, {"سیب", "آب", "سیب"}, R"(["سیب","آب","سیب"])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExtraWordRun run(testing::WithDatabase(c.statements));
        run.Load();
        EXPECT_EQ(run.repository().FoundExtraWords(), c.expected);
        SavedData saved = run.Stop();
        EXPECT_EQ(saved.files.at(ExtraWordRepository::kFileName), c.file);
    }
}

TEST(ExtraWordRepository, ALaterStartReadsTheFileAndNeverTheTable) {
    ExtraWordRun first(testing::WithDatabase(kLegacyWords));
    first.Load();
    first.repository().Add("بد");
    SavedData saved = first.Stop();
    // Added between the two runs, so the word can reach the second one only through the table. Its
    // absence there shows that the existing file was used instead.
    testing::ExecuteOn(saved, "INSERT INTO ExtraWordDAO VALUES (9, 'گل', 1);");

    ExtraWordRun second(saved);
    second.Load();
    EXPECT_EQ(second.repository().FoundExtraWords(), (Words{"سیب", "آب", "سیب", "بد"}));
    EXPECT_TRUE(second.repository().Has("بد"));
    EXPECT_FALSE(second.repository().Has("گل"));
    second.Stop();
}

TEST(ExtraWordRepository, WordsFoundBeforeTheLoadEndsAreKeptAfterTheStoredOnes) {
    ExtraWordRun run(testing::WithDatabase(kLegacyWords));
    // The database is not open yet in the first frames.
    run.test().Step();
    ASSERT_FALSE(run.repository().IsLoaded());
    // This word is held in memory until the load ends. It then goes behind the three copied words
    // instead of replacing them or being replaced.
    run.repository().Add("بد");
    EXPECT_TRUE(run.repository().Has("بد"));
    // Nothing is written before the legacy copy, so a crash now cannot lose the table.
    EXPECT_EQ(run.File(), std::nullopt);
    run.Load();
    EXPECT_EQ(run.repository().FoundExtraWords(), (Words{"سیب", "آب", "سیب", "بد"}));
    EXPECT_EQ(run.Stop().files.at(ExtraWordRepository::kFileName), R"(["سیب","آب","سیب","بد"])");
}

TEST(ExtraWordRepository, EveryAddRewritesTheWholeListAndTheLastOneWins) {
    ExtraWordRun run;
    run.Load();
    Words expected;
    // No frame is stepped between the adds, so 200 writes are requested in a row. An older list
    // landing last would leave the file without its newest words; the file must hold w0 to w199 in
    // order.
    for (int i = 0; i < 200; ++i) {
        expected.push_back("w" + std::to_string(i));
        run.repository().Add(expected.back());
    }
    const SavedData saved = run.Stop();
    EXPECT_EQ(saved.files.at(ExtraWordRepository::kFileName), nlohmann::json(expected).dump());
}

TEST(ExtraWordRepository, ACorruptFileIsKeptAsideAndTheListStartsEmpty) {
    SavedData saved = testing::WithDatabase(kLegacyWords);
    // Valid JSON, but the number makes it no list of words, so the whole file is rejected along
    // with its one good entry.
    saved.files[ExtraWordRepository::kFileName] = R"(["سیب", 3])";
    ExtraWordRun run(saved);
    run.Load();
    // The old table still has found words, yet they are not copied: a file that cannot be used
    // does not count as a first start.
    EXPECT_TRUE(run.repository().FoundExtraWords().empty());
    EXPECT_TRUE(run.test().log().ContainsAt(engine::LogLevel::Error, "extra-words.json.corrupt-1"));
    run.repository().Add("بد");
    const SavedData after = run.Stop();
    EXPECT_EQ(after.files.at(ExtraWordRepository::kFileName), R"(["بد"])");
    EXPECT_EQ(after.files.at("extra-words.json.corrupt-1"), R"(["سیب", 3])");
}

}  // namespace
}  // namespace game
