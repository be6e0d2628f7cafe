/*
 * Checks the progress counters from both sides of one database: the static ProgressionManager
 * calls and the repository taken from a context. The fixture builds a new database for each test,
 * and raw SQL on its file sets up or reads rows without going through the code under test.
 * Reopening that database stands in for a restart, which is also when missing counters are put
 * back.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/core/Progression.h"
#include "game/persistence/DatabaseFile.h"
#include "game/persistence/Migrations.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/QuorelContext.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace game {
namespace {

using testing::RawExec;
using testing::RawRows;

class ProgressionTest : public ::testing::Test {
protected:
    // The switch is static, so the destructor turns it back on for the tests that follow.
    ProgressionTest() { engine::Log::SetStandardErrorEnabled(false); }
    ~ProgressionTest() override { engine::Log::SetStandardErrorEnabled(true); }

    int RowCount() {
        return std::stoi(RawRows(db.File(), "SELECT COUNT(*) FROM ProgressionDAO")[0][0]);
    }

    // The order of these members matters: the log has to exist before the database opens to catch
    // its messages, and the context needs the database's orm.
    engine::LogCapture log;
    testing::GameDatabase db;
    QuorelContext context{db.orm};
    Concrete::ProgressionRepository& counters = context.Progression();
};

TEST_F(ProgressionTest, FreshInstallStartsOfflineAndSudokuAtOne) {
    for (const auto& seed : Migrations::SeedCounters()) {
        const bool one = seed.Key == Progression::PLAYING_OFFLINE ||
                         seed.Key == Progression::OFFLINE_SUDOKU_LEVEL;
        EXPECT_EQ(ProgressionManager::Get(seed.Key), one ? 1 : 0) << seed.Key;
    }
    EXPECT_EQ(ProgressionManager::GetStr(Progression::ARENA_1_WIN), "0");
}

TEST_F(ProgressionTest, IncrementsAddUpAndSurviveARestart) {
    ProgressionManager::IncrementOne(Progression::EXTRA_WORD_FOUND);
    ProgressionManager::IncrementOne(Progression::EXTRA_WORD_FOUND);
    counters.Increment(Progression::ARENA_2_WIN, 5);
    db.Reopen();
    EXPECT_EQ(ProgressionManager::Get(Progression::EXTRA_WORD_FOUND), 2);
    EXPECT_EQ(ProgressionManager::Get(Progression::ARENA_2_WIN), 5);
}

TEST_F(ProgressionTest, SetIfItsMoreOnlyRaises) {
    struct Case {
        int start, val, expected;
    };
    // The cases cover a lower, an equal and a higher value, then a negative one against zero: 5
    // then 3 stays 5, while 5 then 9 becomes 9.
    for (const Case c : {Case{5, 3, 5}, Case{5, 5, 5}, Case{5, 9, 9}, Case{0, -1, 0}}) {
        ProgressionManager::Set(Progression::PLAYING_ONLINE, c.start);
        ProgressionManager::SetIfItsMore(Progression::PLAYING_ONLINE, c.val);
        EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_ONLINE), c.expected)
            << c.start << " then " << c.val;
    }
}

TEST_F(ProgressionTest, DailyResetClearsTheFifteenDailyCountersOnly) {
    // Most counters are seeded with 0, so a reset would not show on them; with 7 everywhere, a
    // cleared row reads 0 and an untouched one 7.
    RawExec(db.File(), "UPDATE ProgressionDAO SET Progress = 7");
    counters.ResetDailyProgression();
    int daily = 0;
    for (const auto& row : RawRows(db.File(), "SELECT Key, Progress FROM ProgressionDAO")) {
        const bool isDaily = Concrete::ProgressionRepository::IsDaily(row[0]);
        daily += isDaily ? 1 : 0;
        EXPECT_EQ(row[1], isDaily ? "0" : "7") << row[0];
    }
    EXPECT_EQ(daily, 15);
    // 31 rows less the 15 daily ones leave 16.
    EXPECT_EQ(counters.GetAllExceptDaily().size(), 16u);
    // Letter case counts: "daily" inside a key is not daily.
    EXPECT_FALSE(Concrete::ProgressionRepository::IsDaily("dailyThing"));
}

TEST_F(ProgressionTest, KeysWithoutARowReadZeroAndAreNeverCreated) {
    EXPECT_EQ(ProgressionManager::Get("NoSuchCounter"), 0);
    ProgressionManager::IncrementOne("NoSuchCounter");
    ProgressionManager::Set("NoSuchCounter", 4);
    EXPECT_EQ(RowCount(), 31);
}

TEST_F(ProgressionTest, OpeningRestoresMissingCountersWithTheirSeedValues) {
    // One deleted counter is seeded with 1 and the other with 0, so a refill with plain zeros
    // would fail. The 12 shows that rows still present keep their value.
    RawExec(db.File(),
            "DELETE FROM ProgressionDAO WHERE Key IN ('PlayingOffline', 'DailyArena3Win');"
            "UPDATE ProgressionDAO SET Progress = 12 WHERE Key = 'Arena1Win';");
    db.Reopen();
    EXPECT_EQ(RowCount(), 31);
    EXPECT_EQ(ProgressionManager::Get(Progression::PLAYING_OFFLINE), 1);
    EXPECT_EQ(ProgressionManager::Get(Progression::DAILY_ARENA_3_WIN), 0);
    EXPECT_EQ(ProgressionManager::Get(Progression::ARENA_1_WIN), 12);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "added 2 missing counters"));
}

}  // namespace
}  // namespace game
