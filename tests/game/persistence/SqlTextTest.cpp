/*
 * Compares the SQL that the query builder produces with fixed texts, without running any of it.
 * Schemas come from the record descriptors, and the builder turns them into a statement text with
 * question marks and a separate list of values to bind. Values therefore stay out of the text,
 * while table and column names have to be written into it. The last tests check the rules that
 * guard those names.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/persistence/Migrations.h"
#include "game/persistence/TableRecords.h"
#include "game/persistence/VexaQueryBuilder.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace game {
namespace {

using B = VexaQueryBuilder;

// These three helpers return the schema by reference, so the descriptor has to own it for longer
// than the call.
const TableSchema& Prefs() {
    return PrefsDAO::Descriptor().Schema();
}
const TableSchema& Progress() {
    return ProgressionDAO::Descriptor().Schema();
}
const TableSchema& Quest() {
    return QuestDAO::Descriptor().Schema();
}

TEST(SqlText, CreateTextsOfTheSixTablesInSeedOrder) {
    const auto& tables = Migrations::Tables();
    // A different count stops the test here, before the loop could index past the shorter list.
    ASSERT_EQ(tables.size(), testing::ExpectedCreateTexts().size());
    for (std::size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(B::CreateInstruction(*tables[i]), testing::ExpectedCreateTexts()[i]);
    }
}

// One row of the table below: the statement the builder made, the one it should equal, and a name
// printed when they differ.
struct ShapeCase {
    const char* name;
    SqlStatement built;
    SqlStatement expected;
};

QuestDAO SampleQuest() {
    QuestDAO quest;
    // The id is set on purpose: the insert case expects NULL in its place, so a 7 that slipped
    // through would be noticed.
    quest.Id = 7;
    quest.Key = "Arena1Win";
    quest.Title = "t";
    quest.Description = "d";
    quest.Target = 3;
    quest.Gift = 50;
    quest.IsDone = true;
    return quest;
}

TEST(SqlText, StatementShapesKeepTheirTextAndBindEveryValue) {
    const auto questValues = QuestDAO::Descriptor().Values(SampleQuest());
    // The texts are exact down to spaces and semicolons. A single field is compared with "=", a
    // list of conditions with "==" and a trailing space. Parameters follow the order of the
    // question marks: the increment binds 1 before its key because SET comes before WHERE. When
    // statements are joined, their values are joined too, so the two updates bind 4, "A", 5, where
    // the second has no condition and adds only its 5.
    const std::vector<ShapeCase> cases = {
        {"read by field",
         B::ReadByField(Prefs(), "Key", "CoinQuantity"),
         {"SELECT * FROM PrefsDAO WHERE Key = ?", {"CoinQuantity"}}},
        {"two conditions, trailing space",
         B::ReadByField(Quest(), {{"Key", "Arena1Win"}, {"Target", 3}}),
         {"SELECT * FROM QuestDAO WHERE Key == ? AND Target == ? ", {"Arena1Win", 3}}},
        {"read by id", B::ReadById(Quest(), 4), {"SELECT * FROM QuestDAO WHERE id = ?", {4}}},
        {"delete, two spaces",
         B::RemoveItems(Prefs(), "Key", "X"),
         {"DELETE FROM PrefsDAO WHERE Key  = ?", {"X"}}},
        {"increment in place",
         B::AddToCurrentValue(Progress(), "Key", "PlayingOffline", "Progress", 1),
         {"UPDATE ProgressionDAO SET Progress = Progress + ? WHERE Key = ?",
          {1, "PlayingOffline"}}},
        {"set with a condition",
         B::UpdateItemsByFieldName(Progress(), "Progress", 0, {{"Key", "DailyPlayingOffline"}}),
         {"UPDATE ProgressionDAO SET Progress = ? WHERE Key == ? ", {0, "DailyPlayingOffline"}}},
        {"insert or replace",
         B::InsertInstruction(Prefs(), {"CoinQuantity", "100"}, true),
         {"INSERT OR REPLACE INTO PrefsDAO VALUES (?, ?);", {"CoinQuantity", "100"}}},
        {"integer key goes in as NULL",
         B::InsertInstruction(Quest(), questValues, false),
         {"INSERT INTO QuestDAO VALUES (?, ?, ?, ?, ?, ?, ?);",
          {SqlValue(), "Arena1Win", "t", "d", 3, 50, true}}},
        {"collection in one transaction",
         B::InsertCollectionInstruction(Progress(), {{"A", 1}, {"B", 0}}, true),
         {"BEGIN TRANSACTION; INSERT OR REPLACE INTO ProgressionDAO VALUES (?, ?);;"
          "INSERT OR REPLACE INTO ProgressionDAO VALUES (?, ?);; COMMIT; ",
          {"A", 1, "B", 0}}},
        {"truncate",
         B::Truncate(AvatarShopDAO::Descriptor().Schema()),
         {"DELETE FROM AvatarShopDAO; DELETE FROM sqlite_sequence WHERE name = ?;",
          {"AvatarShopDAO"}}},
        {"transaction",
         B::MakeTransaction({{"UPDATE A SET x = ?", {1}}, {"UPDATE B SET y = ?", {"2"}}}),
         {"BEGIN TRANSACTION; UPDATE A SET x = ?; UPDATE B SET y = ?;  COMMIT;", {1, "2"}}},
        {"several updates",
         B::UpdateMultipleColumn(Progress(),
                                 {{"Progress", 4, {{"Key", "A"}}}, {"Progress", 5, {}}}),
         {"UPDATE ProgressionDAO SET Progress = ? WHERE Key == ?  ;"
          "UPDATE ProgressionDAO SET Progress = ? ;",
          {4, "A", 5}}},
        {"table exists",
         B::TableExist("PrefsDAO"),
         {"SELECT name FROM sqlite_master WHERE type='table' AND name=?", {"PrefsDAO"}}},
        {"max", B::SelectMax(Quest(), "Target"), {"SELECT MAX(Target) FROM QuestDAO", {}}},
    };
    // Text and values are checked separately, so a failure shows which of the two is wrong.
    for (const auto& c : cases) {
        EXPECT_EQ(c.built.text, c.expected.text) << c.name;
        EXPECT_EQ(c.built.params, c.expected.params) << c.name;
    }
}

TEST(SqlText, AlterAddsOnlyTheMissingColumns) {
    const auto& extraWord = ExtraWordDAO::Descriptor().Schema();
    // The list names the columns the table already has. The record also has IsFound, so one ALTER
    // is built for it; when nothing is missing, the result is an empty text and not an empty
    // transaction.
    EXPECT_EQ(B::AlterAddColumn(extraWord, {"Id", "ExtraWord"}),
              "BEGIN TRANSACTION; \n ALTER TABLE ExtraWordDAO ADD IsFound BOOLEAN ; \n COMMIT;");
    EXPECT_EQ(B::AlterAddColumn(extraWord, {"Id", "ExtraWord", "IsFound"}), "");
}

TEST(SqlText, NamesOutsideTheRecordNeverBecomeSql) {
    // A column name cannot be bound like a value, so it must match a column of the record. Near
    // misses such as "Ke y" and "Key--" are refused with an exception, just like a name that
    // carries a whole statement.
    for (const char* column : {"Key; DROP TABLE PrefsDAO", "Nope", "", "Ke y", "Key--", "Value)"}) {
        EXPECT_THROW(B::ReadByField(Prefs(), column, "x"), std::invalid_argument) << column;
        EXPECT_THROW(B::RemoveItems(Prefs(), column, "x"), std::invalid_argument) << column;
        // The column being set is valid here, so the exception can only come from the name inside
        // the condition.
        EXPECT_THROW(B::UpdateItemsByFieldName(Prefs(), "Value", "x", {{column, "y"}}),
                     std::invalid_argument)
            << column;
    }
    // SQLite ignores letter case in column names, and so does the check.
    EXPECT_NO_THROW(B::ReadByField(Prefs(), "key", "x"));
    // The primary-key update works only on tables with an integer id.
    EXPECT_THROW(B::Update(Prefs(), {"k", "v"}), std::invalid_argument);
}

TEST(SqlText, SchemaNamesMustBeIdentifiers) {
    EXPECT_TRUE(IsSqlIdentifier("GloryHallDAO"));
    EXPECT_TRUE(IsSqlIdentifier("_a1"));
    // Refused are an empty name, a leading digit, a space, punctuation, and letters outside ASCII.
    // A leading underscore is allowed, as shown above.
    for (const char* bad : {"", "1a", "a b", "a;", "a'", "جدول"}) {
        EXPECT_FALSE(IsSqlIdentifier(bad)) << bad;
    }
}

}  // namespace
}  // namespace game
