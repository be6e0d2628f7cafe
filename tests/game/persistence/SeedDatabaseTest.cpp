/*
 * Pins the shipped seed database and checks that the migration code can build the same one. The
 * first two tests read the shipped file with raw SQL and compare its tables and rows with
 * expectations written out here. The last test builds a new file in a temporary folder and
 * compares a text dump of both databases, so a change on one side alone makes it fail.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "game/core/Progression.h"
#include "game/persistence/Migrations.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace game {
namespace {

using testing::RawRows;
using Rows = std::vector<std::vector<std::string>>;

// SQLite keeps a create text without "IF NOT EXISTS" and without the final ";".
std::string StoredForm(std::string create) {
    // The 14 characters are "IF NOT EXISTS" and the space after it. The text must contain them: if
    // find fails, erase throws out_of_range.
    create.erase(create.find("IF NOT EXISTS "), 14);
    create.pop_back();
    return create;
}

Rows ExpectedSeedCounters() {
    using P = Progression;
    // The order is the expected row order, so a new counter has to be added at its right place.
    // The list is kept apart from the migration's own seed list, so a mistake there is not copied
    // into the expectation.
    const std::vector<std::string_view> keys = {
        P::PLAYING_OFFLINE,
        P::PLAYING_ONLINE,
        P::ONLINE_BOX_GOTTEN,
        P::INVITATION_DONE,
        P::ARENA_1_WIN,
        P::ARENA_1_LOSE,
        P::ARENA_1_DONE,
        P::ARENA_2_WIN,
        P::ARENA_2_LOSE,
        P::ARENA_2_DONE,
        P::ARENA_3_WIN,
        P::ARENA_3_LOSE,
        P::ARENA_3_DONE,
        P::EXTRA_WORD_FOUND,
        P::DAILY_PLAYING_OFFLINE,
        P::DAILY_PLAYING_ONLINE,
        P::DAILY_ONLINE_BOX_GOTTEN,
        P::DAILY_INVITATION_DONE,
        P::DAILY_ARENA_1_WIN,
        P::DAILY_ARENA_1_LOSE,
        P::DAILY_ARENA_1_DONE,
        P::DAILY_ARENA_2_WIN,
        P::DAILY_ARENA_2_LOSE,
        P::DAILY_ARENA_2_DONE,
        P::DAILY_ARENA_3_WIN,
        P::DAILY_ARENA_3_LOSE,
        P::DAILY_ARENA_3_DONE,
        P::DAILY_EXTRA_WORD_FOUND,
        P::EXTRA_WORD_PRIZE_GOTTEN,
        P::DAILY_EXTRA_WORD_PRIZE_GOTTEN,
        P::OFFLINE_SUDOKU_LEVEL,
    };
    Rows rows;
    for (const auto key : keys) {
        // Plain text is compared here, not the constants, which also pins the spelling of these
        // two keys.
        const bool startsAtOne = key == "PlayingOffline" || key == "OfflineSudokuLevel";
        rows.push_back({std::string(key), startsAtOne ? "1" : "0"});
    }
    return rows;
}

// Everything a database holds, as text.
Rows Dump(const std::filesystem::path& file) {
    // The schema rows come first, in creation order, so tables or indexes created in another order
    // make two dumps differ.
    Rows dump = RawRows(file, "SELECT type, name, sql FROM sqlite_master ORDER BY rowid");
    for (const char* table : {"PrefsDAO", "AvatarShopDAO", "ProgressionDAO", "QuestDAO",
                              "ExtraWordDAO", "GloryHallDAO"}) {
        for (auto& row : RawRows(file, std::string("SELECT * FROM ") + table + " ORDER BY rowid")) {
            // The table name in front keeps equal rows of different tables apart and shows in a
            // failure where a row belongs.
            row.insert(row.begin(), table);
            dump.push_back(std::move(row));
        }
    }
    return dump;
}

TEST(SeedDatabase, ShippedFileHoldsTheSixTablesInSeedOrder) {
    const Rows tables = RawRows(testing::ShippedSeed(),
                                "SELECT sql FROM sqlite_master WHERE type='table' ORDER BY rowid");
    // This must stop the test on a wrong count, because the loop uses the same index for the
    // expected texts.
    ASSERT_EQ(tables.size(), 6u);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i][0], StoredForm(testing::ExpectedCreateTexts()[i]));
    }
    // The third column is the position in the primary key, so Id alone is the key and the others
    // show 0.
    EXPECT_EQ(
        RawRows(testing::ShippedSeed(), "SELECT name, type, pk FROM pragma_table_info('QuestDAO')"),
        (Rows{{"Id", "INTEGER", "1"},
              {"Key", "TEXT", "0"},
              {"Title", "TEXT", "0"},
              {"Description", "TEXT", "0"},
              {"Target", "INTEGER", "0"},
              {"Gift", "INTEGER", "0"},
              {"IsDone", "BOOLEAN", "0"}}));
    // Plus the key indexes of the three text-keyed tables; no sqlite_sequence.
    EXPECT_EQ(RawRows(testing::ShippedSeed(), "SELECT COUNT(*) FROM sqlite_master")[0][0], "9");
}

TEST(SeedDatabase, ShippedFileHoldsTheThirtyOneCountersAndNothingElse) {
    EXPECT_EQ(
        RawRows(testing::ShippedSeed(), "SELECT Key, Progress FROM ProgressionDAO ORDER BY rowid"),
        ExpectedSeedCounters());
    for (const char* table :
         {"PrefsDAO", "AvatarShopDAO", "QuestDAO", "ExtraWordDAO", "GloryHallDAO"}) {
        EXPECT_EQ(
            RawRows(testing::ShippedSeed(), std::string("SELECT COUNT(*) FROM ") + table)[0][0],
            "0")
            << table;
    }
    // SQLite answers with the single row "ok" when it finds no damage.
    EXPECT_EQ(RawRows(testing::ShippedSeed(), "PRAGMA integrity_check")[0][0], "ok");
}

TEST(SeedDatabase, SeedBuilderReproducesTheShippedFile) {
    engine::LogCapture log;
    engine::Log::SetStandardErrorEnabled(false);
    testing::TempFolder folder;
    const auto built = folder.path() / "Quorel.db";
    ASSERT_TRUE(Migrations::Migrate(built));
    // The contents are compared and not the bytes, since two SQLite files with the same contents
    // may differ in their bytes.
    EXPECT_EQ(Dump(built), Dump(testing::ShippedSeed()));
    // Nothing is left beside the result.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
    // A second run replaces the file whole.
    ASSERT_TRUE(Migrations::Migrate(built));
    // Rows added to the old file instead of replacing it would show up here as a longer dump.
    EXPECT_EQ(Dump(built), Dump(testing::ShippedSeed()));
    engine::Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace game
