/*
 * Runs the quest repository inside a headless game and checks how quest progress is loaded,
 * claimed, reset, restored and saved. A first start builds the progress from the quest asset or
 * from old database rows, and later starts read the repository's own JSON file; arena-win entries
 * missing there are filled from the database counters. Loading takes some frames, so a test
 * normally calls Load before it looks at the progress, and changes made earlier are held back
 * until the load ends. Stopping a run yields its saved data, which a second run can start from.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/persistence/QuestRepository.h"
#include "game/persistence/QuorelContext.h"
#include "tests/game/persistence/RepositoryRun.h"

namespace game {
namespace {

using FileRepository::ProgressionModel;
using FileRepository::QuestModel;
using FileRepository::QuestRepository;
using testing::Content;
using testing::RepositoryRun;
using testing::SavedData;
using Entries = std::vector<ProgressionModel>;

// The order is part of the test. PlayingOnline has its targets as 5, 20, 10, 10, so neither the
// next rung nor the first of two equal rungs can be found by taking the next line. One daily key
// is spelled DAILY to check that letter case is ignored.
const Content kQuests = {{"quests", R"([
  {"Key": "PlayingOnline", "Title": "پنج", "Target": 5, "Gift": 20},
  {"Key": "DailyPlayingOffline", "Title": "روزانه", "Target": 3, "Gift": 10},
  {"Key": "PlayingOnline", "Title": "بیست", "Target": 20, "Gift": 40},
  {"Key": "PlayingOnline", "Title": "ده", "Target": 10, "Gift": 30},
  {"Key": "PlayingOnline", "Title": "ده دیگر", "Target": 10, "Gift": 99},
  {"Key": "DAILYArena1Win", "Title": "برد", "Target": 1, "Gift": 5},
  {"Key": "PlayingOffline", "Title": "آفلاین", "Target": 5, "Gift": 20}
])"}};

void BindQuests(engine::Container& container) {
    container.Bind<QuestRepository>()
        .FromNew([](engine::Resolver& r) {
            return std::make_unique<QuestRepository>(r.Resolve<QuorelContext>(),
                                                     r.Resolve<engine::Paths>(),
                                                     r.Resolve<engine::TaskScheduler>());
        })
        .Eager();
}

// The base constructor has already started the container when a test gets the object, but the
// progress is not loaded until Load has run.
struct QuestRun : RepositoryRun {
    explicit QuestRun(const SavedData& saved = testing::WithDatabase(""),
                      const Content& content = kQuests)
        : RepositoryRun(BindQuests, content, saved) {}
    QuestRepository& quests() { return container().Resolve<QuestRepository>(); }
    void Load() {
        // ASSERT_TRUE can only be used in a function returning void, and on failure it leaves Load
        // alone, not the calling test.
        ASSERT_TRUE(test().RunUntil([&] { return quests().IsInitializationDone(); }));
    }
    // This ends the run, so it has to be the last use of the object: quests() needs the container
    // that Stop destroys. A file that was never written makes at() throw.
    std::string File() { return Stop().files.at(QuestRepository::kFileName); }
};

// Every key at 0, then the arena-win entries with the counters of the seed.
const Entries kFresh = {{"PlayingOnline", 0},  {"DailyPlayingOffline", 0}, {"DAILYArena1Win", 0},
                        {"PlayingOffline", 0}, {"Arena1Win", 0},           {"Arena2Win", 0},
                        {"Arena3Win", 0}};

TEST(QuestRepository, FirstStartWithAnEmptyTableStartsEveryKeyAtZeroAndArenaWinsAtTheirCounters) {
    QuestRun run(
        testing::WithDatabase("UPDATE ProgressionDAO SET Progress = 7 WHERE Key = 'Arena2Win';"));
    run.Load();
    Entries expected = kFresh;
    // Index 5 is Arena2Win, the entry whose counter was set to 7 above.
    expected[5].LatestProgression = 7;
    EXPECT_EQ(run.quests().Progression(), expected);
    EXPECT_EQ(run.File(), R"([{"Key":"PlayingOnline","LatestProgression":0},)"
                          R"({"Key":"DailyPlayingOffline","LatestProgression":0},)"
                          R"({"Key":"DAILYArena1Win","LatestProgression":0},)"
                          R"({"Key":"PlayingOffline","LatestProgression":0},)"
                          R"({"Key":"Arena1Win","LatestProgression":0},)"
                          R"({"Key":"Arena2Win","LatestProgression":7},)"
                          R"({"Key":"Arena3Win","LatestProgression":0}])");
}

TEST(QuestRepository, FirstStartWithLegacyRowsTakesTheHighestDoneTargetPerKey) {
    // PlayingOnline has done rows at 5 and 10 and an open one at 20, which gives 10.
    // PlayingOffline has only an open row and gets 0. Arena1Win takes 3 from its done row although
    // its counter is 0, and the two other arena entries come from the counters. Asset keys without
    // a row, such as DailyPlayingOffline, are not added.
    QuestRun run(testing::WithDatabase(
        "INSERT INTO QuestDAO VALUES"
        " (1, 'PlayingOnline', 't', 'd', 5, 20, 1), (2, 'PlayingOffline', 't', 'd', 5, 20, 0),"
        " (3, 'PlayingOnline', 't', 'd', 20, 40, 0), (4, 'PlayingOnline', 't', 'd', 10, 30, 1),"
        " (5, 'Arena1Win', 't', 'd', 3, 30, 1);"));
    run.Load();
    EXPECT_EQ(run.quests().Progression(), (Entries{{"PlayingOnline", 10},
                                                   {"PlayingOffline", 0},
                                                   {"Arena1Win", 3},
                                                   {"Arena2Win", 0},
                                                   {"Arena3Win", 0}}));
}

TEST(QuestRepository, TheLadderOffersTheNextRungAfterEachClaim) {
    QuestRun run;
    run.Load();
    QuestRepository& quests = run.quests();
    quests.Complete("PlayingOnline", 5);
    // The lowest target above the claim; the first in asset order among equal ones.
    const std::vector<std::pair<int, std::optional<int>>> ladder = {{10, 20}, {20, std::nullopt}};
    // Two quests have target 10; the title tells that the one listed first is offered.
    ASSERT_EQ(quests.GetFirstUnCompleted("PlayingOnline")->Title, "ده");
    for (const auto& [claim, next] : ladder) {
        SCOPED_TRACE(claim);
        quests.Complete("PlayingOnline", claim);
        const auto offered = quests.GetFirstUnCompleted("PlayingOnline");
        EXPECT_EQ(offered ? std::optional(offered->Target) : std::nullopt, next);
    }
    std::vector<std::pair<std::string, int>> available;
    for (const QuestDAO& quest : quests.GetAvailable())
        available.emplace_back(quest.Key, quest.Target);
    // One quest per key is offered. PlayingOnline is gone because its highest target, 20, is
    // claimed, and the arena-win entries have no quest in the asset.
    EXPECT_EQ(available,
              (std::vector<std::pair<std::string, int>>{
                  {"DailyPlayingOffline", 3}, {"DAILYArena1Win", 1}, {"PlayingOffline", 5}}));
    // With two quests at target 10, the first in the asset wins, so the gift is 30 and not 99. No
    // quest has target 15, so the lookup gives an empty result.
    EXPECT_EQ(quests.Get("PlayingOnline", 10)->Gift, 30);
    EXPECT_EQ(quests.Get("PlayingOnline", 15), std::nullopt);
}

TEST(QuestRepository, CompleteNeverLowersButStillSaves) {
    QuestRun run;
    run.Load();
    run.quests().Complete("PlayingOnline", 10);
    run.quests().Complete("PlayingOnline", 5);
    // A key that neither the asset nor the counters know is added at the end of the list.
    run.quests().Complete("NewKey", 4);
    EXPECT_EQ(run.quests().Progression().front(), (ProgressionModel{"PlayingOnline", 10}));
    EXPECT_EQ(run.quests().Progression().back(), (ProgressionModel{"NewKey", 4}));
    // GetDoneQuantity counts each claimed rung: 5, 10 and the second 10.
    EXPECT_EQ(run.quests().GetDoneQuantity(), 3);
    // File() stops the run, so it comes after the checks that still need the repository.
    EXPECT_NE(run.File().find(R"({"Key":"NewKey","LatestProgression":4})"), std::string::npos);
}

TEST(QuestRepository, DailyKeysInAnyLetterCaseAreResetAndLeftOutOfTheUpload) {
    QuestRun run;
    run.Load();
    QuestRepository& quests = run.quests();
    quests.Complete("DailyPlayingOffline", 3);
    quests.Complete("DAILYArena1Win", 1);
    quests.Complete("PlayingOffline", 5);
    // Both daily keys are left out, including the one spelled DAILY, while the claimed
    // PlayingOffline stays in with its 5.
    EXPECT_EQ(quests.ProgressionExceptDaily(), (Entries{{"PlayingOnline", 0},
                                                        {"PlayingOffline", 5},
                                                        {"Arena1Win", 0},
                                                        {"Arena2Win", 0},
                                                        {"Arena3Win", 0}}));
    quests.ResetDailyQuests();
    EXPECT_EQ(quests.Progression()[1], (ProgressionModel{"DailyPlayingOffline", 0}));
    EXPECT_EQ(quests.Progression()[2], (ProgressionModel{"DAILYArena1Win", 0}));
    EXPECT_EQ(quests.Progression()[3], (ProgressionModel{"PlayingOffline", 5}));
}

TEST(QuestRepository, TheRestoreSetsValuesAsGivenEvenLower) {
    QuestRun run;
    run.Load();
    run.quests().Complete("PlayingOnline", 20);
    // Unlike Complete, this call may lower a value: 20 becomes 5. A key not yet in the list is
    // appended.
    run.quests().SetProgressionExceptDaily({{"PlayingOnline", 5}, {"FriendInvitation", 2}});
    EXPECT_EQ(run.quests().Progression().front(), (ProgressionModel{"PlayingOnline", 5}));
    EXPECT_EQ(run.quests().Progression().back(), (ProgressionModel{"FriendInvitation", 2}));
}

TEST(QuestRepository, ChangesBeforeTheLoadEndsAreAppliedAfterItInOrder) {
    QuestRun run;
    // The container has just started: the database opens next frame.
    ASSERT_FALSE(run.quests().IsInitializationDone());
    // These calls come before any progress exists and must take effect later in the same order.
    // The daily claim of 3 followed by the reset ends at 0; the other way round it would end at 3.
    // The restored 4 for Arena1Win also has to win over its counter, which is 0.
    run.quests().SetProgressionExceptDaily({{"PlayingOnline", 20}, {"Arena1Win", 4}});
    run.quests().Complete("DailyPlayingOffline", 3);
    run.quests().ResetDailyQuests();
    run.quests().Complete("PlayingOffline", 5);
    run.quests().Save();  // nothing is written before the load
    // One frame is not enough to finish the load, so the Save above must not have produced a file
    // yet.
    run.test().Step();
    EXPECT_EQ(run.ReadDataFile(QuestRepository::kFileName), std::nullopt);
    run.Load();
    EXPECT_EQ(run.quests().Progression(), (Entries{{"PlayingOnline", 20},
                                                   {"DailyPlayingOffline", 0},
                                                   {"DAILYArena1Win", 0},
                                                   {"PlayingOffline", 5},
                                                   {"Arena1Win", 4},
                                                   {"Arena2Win", 0},
                                                   {"Arena3Win", 0}}));
}

TEST(QuestRepository, ALaterStartReadsTheFileAndWaitsForTheDatabaseBeforeReadingCounters) {
    QuestRun first;
    first.Load();
    first.quests().Complete("PlayingOnline", 10);
    SavedData saved = first.Stop();
    // An older file without the arena-win entries, and counters that moved meanwhile.
    saved.files[QuestRepository::kFileName] = R"([{"Key":"PlayingOnline","LatestProgression":10}])";
    // The file already exists, so the old quest rows are not imported: the done PlayingOffline row
    // does not appear in the result below. The Arena3Win counter is read, because the file has no
    // entry for it.
    testing::ExecuteOn(saved,
                       "UPDATE ProgressionDAO SET Progress = 2 WHERE Key = 'Arena3Win';"
                       "INSERT INTO QuestDAO VALUES (1, 'PlayingOffline', 't', 'd', 5, 20, 1);");

    QuestRun second(saved);
    EXPECT_FALSE(second.quests().IsInitializationDone());  // the counters are not open yet
    second.Load();
    EXPECT_EQ(
        second.quests().Progression(),
        (Entries{{"PlayingOnline", 10}, {"Arena1Win", 0}, {"Arena2Win", 0}, {"Arena3Win", 2}}));
    EXPECT_FALSE(second.test().log().ContainsAt(engine::LogLevel::Error, ""));
}

TEST(QuestRepository, ACorruptFileIsKeptAsideAndEveryKeyStartsAtZero) {
    // Four ways to be unreadable: a cut-off array, an entry without its value, a key that is a
    // number, and an object in place of the array.
    for (const char* text : {"[{\"Key\":\"PlayingOnline\"", R"([{"Key":"PlayingOnline"}])",
                             R"([{"Key":5,"LatestProgression":1}])", R"({"Key":"a"})"}) {
        SCOPED_TRACE(text);
        SavedData saved = testing::WithDatabase("");
        saved.files[QuestRepository::kFileName] = text;
        QuestRun run(saved);
        run.Load();
        EXPECT_EQ(run.quests().Progression(), kFresh);
        const SavedData after = run.Stop();
        // The bytes are kept unchanged under a new name, so the progress can start over without
        // losing the old text.
        EXPECT_EQ(after.files.at("quest-progression.json.corrupt-1"), text);
    }
}

TEST(QuestRepository, WithoutTheQuestAssetTheProgressIsStillLoadedAndKept) {
    SavedData saved = testing::WithDatabase("");
    saved.files[QuestRepository::kFileName] = R"([{"Key":"PlayingOnline","LatestProgression":10}])";
    // This catalogue has no "quests" entry, so the asset cannot be found, while the progress file
    // is still there to read.
    QuestRun run(saved, {{"other", "[]"}});
    run.Load();
    EXPECT_TRUE(
        run.test().log().ContainsAt(engine::LogLevel::Error, "the quests cannot be loaded"));
    EXPECT_TRUE(run.quests().GetAvailable().empty());
    EXPECT_EQ(run.quests().Progression().front(), (ProgressionModel{"PlayingOnline", 10}));
}

}  // namespace
}  // namespace game
