/*
 * Runs the arena repository over saved preferences and compares its whole list of runs with the
 * expected one. An ArenaRun builds a game whose container holds the repository; the test then
 * changes it and reads the list back. Stop() hands over what that run saved, and passing it to the
 * next ArenaRun plays a restart, so a value is checked both in memory and as read again.
 * WithStoredRuns instead plants raw text, for stored data the repository would not write itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/ArenaRepository.h"
#include "tests/game/persistence/RepositoryRun.h"

namespace game {
namespace {

using testing::Content;
using testing::RepositoryRun;
using testing::SavedData;
using Runs = std::vector<ArenaProgress>;

// The values are Index, WinRate, LoseRate and IsActive, in the order that kFreshText spells out.
const Runs kFreshRuns = {{1, 0, 0, false}, {2, 0, 0, false}, {3, 0, 0, false}};
// Compared character by character with the stored preference, so a change in member order or
// spacing of the saved JSON fails the tests that use it.
const std::string kFreshText = R"([{"Index":1,"WinRate":0,"LoseRate":0,"IsActive":false},)"
                               R"({"Index":2,"WinRate":0,"LoseRate":0,"IsActive":false},)"
                               R"({"Index":3,"WinRate":0,"LoseRate":0,"IsActive":false}])";

void BindArenas(engine::Container& container) {
    container.Bind<ArenaRepository>().FromNew([](engine::Resolver& r) {
        return std::make_unique<ArenaRepository>(r.Resolve<engine::PlayerPrefs>());
    });
}

// A run of the game with the arena repository made at its start, over what an earlier
// run left.
struct ArenaRun : RepositoryRun {
    // With the defaults nothing is stored yet and the shipped content is used; content given here
    // takes the place of an asset by its name, such as "arena".
    explicit ArenaRun(const SavedData& saved = {}, const Content& content = {})
        : RepositoryRun(BindArenas, content, saved) {
        // The container owns the repository and this pointer only borrows it. Resolving here makes
        // the repository even for a test that never calls it.
        arenas = &container().Resolve<ArenaRepository>();
        test().StepFrames(2);
    }
    std::string Stored() { return test().prefs().GetString(ArenaRepository::prefKey); }

    ArenaRepository* arenas = nullptr;
};

SavedData WithStoredRuns(const std::string& text) {
    SavedData saved;
    saved.prefs[std::string(ArenaRepository::prefKey)] = text;
    return saved;
}

TEST(ArenaRepository, FirstStartSavesAFreshRunInEachArena) {
    ArenaRun run;
    EXPECT_EQ(run.arenas->Progression(), kFreshRuns);
    EXPECT_EQ(run.Stored(), kFreshText);
}

TEST(ArenaRepository, DefinitionsComeFromTheShippedAsset) {
    ArenaRun run;
    ASSERT_EQ(run.arenas->ArenaDatas().size(), 3u);
    const std::optional<ArenaData> second = run.arenas->Get(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Index, 2);
    EXPECT_FALSE(second->Title.empty());
    EXPECT_GT(second->TotalRound, 0);
    EXPECT_GT(second->RoyalPrize, 0);
    // Arena indexes start at 1, so with three definitions 0 and 4 lie just outside both ends. Both
    // lookups answer with nothing instead of throwing.
    for (const int index : {0, 4}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(run.arenas->Get(index), std::nullopt);
        EXPECT_EQ(run.arenas->GetProgression(index), std::nullopt);
    }
    EXPECT_TRUE(run.test().log().ContainsAt(engine::LogLevel::Warning, "there is no arena 0"));
}

TEST(ArenaRepository, EachOperationChangesOnlyItsArenaAndSaves) {
    struct Case {
        const char* name;
        void (*act)(ArenaRepository&);
        Runs after;
    };
    // Each case gets a new run, so its counts start from zero. The last case passes index 0, which
    // matches no arena and must leave every entry as it was.
    const Case cases[] = {
        {"a win and then a loss in arena 2",
         [](ArenaRepository& a) {
             a.IncrementWinning(2);
             a.IncrementLosing(2);
         },
         {{1, 0, 0, false}, {2, 1, 1, false}, {3, 0, 0, false}}},
        {"a run paid for in arena 3",
         [](ArenaRepository& a) { a.Activate(3); },
         {{1, 0, 0, false}, {2, 0, 0, false}, {3, 0, 0, true}}},
        {"a run in arena 2 reset",
         [](ArenaRepository& a) {
             a.Activate(2);
             a.Activate(1);
             a.IncrementWinning(2);
             a.IncrementLosing(2);
             // Before this call arena 2 stands at {2, 1, 1, true}. The reset clears both counts
             // and the active flag, while arena 1 stays active.
             a.Reset(2);
         },
         {{1, 0, 0, true}, {2, 0, 0, false}, {3, 0, 0, false}}},
        {"no arena chosen", [](ArenaRepository& a) { a.IncrementWinning(0); }, kFreshRuns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaRun run;
        c.act(*run.arenas);
        EXPECT_EQ(run.arenas->Progression(), c.after);
        // What is stored is what a new run reads.
        ArenaRun next(run.Stop());
        EXPECT_EQ(next.arenas->Progression(), c.after);
    }
}

TEST(ArenaRepository, ARunSurvivesARestartOfTheGame) {
    SavedData saved;
    {
        ArenaRun first;
        first.arenas->Activate(1);
        first.arenas->IncrementWinning(1);
        first.arenas->IncrementWinning(1);
        first.arenas->IncrementLosing(1);
        // Taken out of the block so that the saved data outlives the first run.
        saved = first.Stop();
    }
    ArenaRun second(saved);
    EXPECT_EQ(second.arenas->GetProgression(1), (ArenaProgress{1, 2, 1, true}));
    // Counting goes on from the loaded value: two stored wins become three, not one.
    second.arenas->IncrementWinning(1);
    ArenaRun third(second.Stop());
    EXPECT_EQ(third.arenas->GetProgression(1), (ArenaProgress{1, 3, 1, true}));
    EXPECT_EQ(third.arenas->GetProgression(2), (ArenaProgress{2, 0, 0, false}));
}

TEST(ArenaRepository, ARestoreReplacesEveryRunAndNeverLeavesAnArenaWithout) {
    struct Case {
        const char* name;
        std::optional<Runs> restored;
        Runs after;
    };
    // A restored list replaces the old one and keeps its own order; arenas it lacks are then
    // appended fresh in definition order, which gives 2, 1, 3 in the second case. No list at all
    // means no restore.
    const Case cases[] = {
        {"the three runs of the cloud save",
         Runs{{1, 4, 1, true}, {2, 0, 2, true}, {3, 1, 0, false}},
         {{1, 4, 1, true}, {2, 0, 2, true}, {3, 1, 0, false}}},
        {"a cloud save with arena 2 only",
         Runs{{2, 3, 0, true}},
         {{2, 3, 0, true}, {1, 0, 0, false}, {3, 0, 0, false}}},
        {"a cloud save without runs",
         std::nullopt,
         {{1, 1, 0, false}, {2, 0, 0, false}, {3, 0, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaRun run;
        // This win tells replacing from merging: arena 1 ends with 4 wins and not 5 in the first
        // case, with 0 in the second, and keeps its 1 only when nothing is restored.
        run.arenas->IncrementWinning(1);
        run.arenas->SetProgression(c.restored);
        EXPECT_EQ(run.arenas->Progression(), c.after);
        ArenaRun next(run.Stop());
        EXPECT_EQ(next.arenas->Progression(), c.after);
    }
}

TEST(ArenaRepository, StoredRunsThatCannotBeReadAreKeptAsideNotLost) {
    // Well-formed JSON whose WinRate is text where a number is expected, so the reading fails on
    // the type and not on the syntax.
    const std::string broken = R"([{"Index":1,"WinRate":"two"}])";
    ArenaRun run(WithStoredRuns(broken));
    EXPECT_EQ(run.arenas->Progression(), kFreshRuns);
    EXPECT_EQ(run.Stored(), kFreshText);
    // The unreadable text is kept unchanged under the key with a ".corrupt-1" suffix, while the
    // normal key already holds the fresh runs.
    EXPECT_EQ(run.test().prefs().GetString("arena-progression.corrupt-1"), broken);
    EXPECT_TRUE(run.test().log().ContainsAt(engine::LogLevel::Error, "arena-progression"));
}

TEST(ArenaRepository, StoredRunsMissingAnArenaGetAFreshOne) {
    ArenaRun run(WithStoredRuns(R"([{"Index":2,"WinRate":1,"LoseRate":0,"IsActive":true}])"));
    // The stored entry keeps its place and values; arenas 1 and 3 follow it.
    EXPECT_EQ(run.arenas->Progression(),
              (Runs{{2, 1, 0, true}, {1, 0, 0, false}, {3, 0, 0, false}}));
    ArenaRun next(run.Stop());
    EXPECT_EQ(next.arenas->GetProgression(3), (ArenaProgress{3, 0, 0, false}));
}

TEST(ArenaRepository, RunsAreKeptWhenTheDefinitionsCannotBeLoaded) {
    ArenaRun run(WithStoredRuns(R"([{"Index":1,"WinRate":2,"LoseRate":1,"IsActive":true},)"
                                R"({"Index":2,"WinRate":0,"LoseRate":0,"IsActive":false},)"
                                R"({"Index":3,"WinRate":0,"LoseRate":0,"IsActive":false}])"),
                 {{"arena", R"([{"Index": 1}])"}});
    // One definition without its Title empties the whole list. The stored runs must not be dropped
    // because of that, and the win below still takes arena 1 from 2 to 3.
    EXPECT_TRUE(run.arenas->ArenaDatas().empty());
    EXPECT_TRUE(run.test().log().ContainsAt(engine::LogLevel::Error, "member 'Title' is missing"));
    EXPECT_EQ(run.arenas->GetProgression(1), (ArenaProgress{1, 2, 1, true}));
    run.arenas->IncrementWinning(1);
    EXPECT_EQ(run.arenas->GetProgression(1), (ArenaProgress{1, 3, 1, true}));
}

}  // namespace
}  // namespace game
