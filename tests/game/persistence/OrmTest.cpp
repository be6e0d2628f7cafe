/*
 * Drives the VexaLite mapper and the SqliteConnection under it against a real database file,
 * covering value binding, result flags, transactions, schema changes and error logging. OrmTest
 * gives each test a fresh copy of the seed; a test writes through orm or the connection and then
 * checks the file through RawRows or RawExec, which use a connection of their own. Failures come
 * back as false or empty results plus a log line, so many tests check both. The Connection tests
 * at the end need no seed and open their own connection, or none.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/Log.h"
#include "game/persistence/TableRecords.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace game {
namespace {

using testing::RawExec;
using testing::RawRows;

class OrmTest : public ::testing::Test {
protected:
    OrmTest() { engine::Log::SetStandardErrorEnabled(false); }
    ~OrmTest() override { engine::Log::SetStandardErrorEnabled(true); }

    std::string Raw(const std::string& sql) {
        const auto rows = RawRows(db.File(), sql);
        return rows.empty() ? "<none>" : rows[0][0];
    }
    // The table name is joined into the SQL text, as SQLite cannot bind identifiers, so pass fixed
    // names only.
    std::size_t RawCount(const std::string& table) {
        return std::stoul(Raw("SELECT COUNT(*) FROM " + table));
    }

    engine::LogCapture log;
    testing::GameDatabase db;
    // A reference into db, which must therefore be declared above it.
    VexaLite& orm = db.orm;
};

// An empty optional stores NULL, while an empty string stores an empty text.
PrefsDAO Pref(std::string key, std::optional<std::string> value) {
    PrefsDAO row;
    row.Key = std::move(key);
    row.Value = std::move(value);
    return row;
}

TEST_F(OrmTest, TextValuesAreStoredAndFoundUnchanged) {
    // Each text would change if it were pasted into SQL or cut at a zero byte: quotes, a DROP
    // TABLE, a lone placeholder, digits that could turn into a number. The explicit length 3 keeps
    // the bytes after the embedded zero, which a plain literal would lose.
    const std::vector<std::string> texts = {
        "it's",      "''",
        "';--",      "Robert'); DROP TABLE PrefsDAO;--",
        "سلام دنیا", "نام‌کاربری «آزمون»",
        "",          std::string("a\0b", 3),
        "?",         "100",
    };
    // Every text takes each role in turn: part of a key, stored value, condition and updated
    // value.
    for (const auto& text : texts) {
        const std::string key = "k:" + text;
        orm.InsertOrReplace(Pref(key, text));

        auto byKey = orm.FirstColumnName<PrefsDAO>("Key", key);
        ASSERT_TRUE(byKey.has_value()) << text;
        EXPECT_EQ(byKey->Value, text);
        auto byCondition = orm.Read<PrefsDAO>({{"Key", key}, {"Value", text}});
        ASSERT_EQ(byCondition.size(), 1u) << text;
        EXPECT_EQ(byCondition[0].Key, key);

        EXPECT_TRUE(orm.Update<PrefsDAO>("Value", text + "!", {{"Key", key}})) << text;
        EXPECT_EQ(orm.FirstColumnName<PrefsDAO>("Key", key)->Value, text + "!");
        EXPECT_TRUE(orm.Delete<PrefsDAO>("Key", key)) << text;
        EXPECT_FALSE(orm.FirstColumnName<PrefsDAO>("Key", key).has_value());
    }
    // All six tables are still there, so the DROP TABLE text was stored as data and never run.
    EXPECT_EQ(orm.GetTableNames().size(), 6u);
    EXPECT_EQ(RawCount("PrefsDAO"), 0u);
}

TEST_F(OrmTest, NullTextIsStoredAsNullAndReadAsEmpty) {
    // Reading does not keep the difference between NULL and empty: the optional comes back holding
    // "".
    orm.InsertOrReplace(Pref("k", std::nullopt));
    EXPECT_EQ(Raw("SELECT Value FROM PrefsDAO"), "NULL");
    EXPECT_EQ(orm.FirstColumnName<PrefsDAO>("Key", "k")->Value, "");
}

TEST_F(OrmTest, IntegerKeysAreAssignedBySqliteAndBooleansStoredAsOneAndZero) {
    QuestDAO quest;
    // Insert ignores this Id: the empty table hands out 1 and 2, not 99.
    quest.Id = 99;
    quest.Key = "DailyPlayingOnline";
    quest.IsDone = true;
    orm.Insert(quest);
    quest.IsDone = false;
    orm.Insert(quest);
    EXPECT_EQ(RawRows(db.File(), "SELECT Id, IsDone FROM QuestDAO ORDER BY Id"),
              (std::vector<std::vector<std::string>>{{"1", "1"}, {"2", "0"}}));
    const auto second = orm.ReadById<QuestDAO>(2);
    ASSERT_TRUE(second.has_value());
    EXPECT_FALSE(second->IsDone);
    // The bool in the condition is bound in the same form as stored, so it finds only row 1.
    EXPECT_EQ(orm.Read<QuestDAO>({{"IsDone", true}}).size(), 1u);
    EXPECT_EQ(orm.Max<QuestDAO>("Id"), 2);

    // Updating a whole record picks the row by its Id, so this value has to match an existing row;
    // row 1 keeps its empty title.
    quest.Id = 2;
    quest.Title = "دوم";
    orm.Update(quest);
    EXPECT_EQ(orm.ReadById<QuestDAO>(2)->Title, "دوم");
    EXPECT_EQ(orm.ReadById<QuestDAO>(1)->Title, "");
}

TEST_F(OrmTest, ScriptResultTellsWhetherRowsChanged) {
    // False covers a valid statement that matched no row as well as a failed one.
    EXPECT_FALSE(orm.Update<ProgressionDAO>("Progress", 5, {{"Key", "NoSuchCounter"}}));
    EXPECT_TRUE(orm.Update<ProgressionDAO>("Progress", 5, {{"Key", "Arena1Win"}}));
    orm.InsertOrReplace(Pref("k", "1"));
    // Replacing an existing key counts as a change, and the table still holds one row.
    EXPECT_TRUE(orm.InsertOrReplaceCollection(std::vector<PrefsDAO>{Pref("k", "2")}));
    EXPECT_EQ(RawCount("PrefsDAO"), 1u);
}

TEST_F(OrmTest, FailedWriteIsLoggedWithSqliteMessage) {
    EXPECT_FALSE(db.connection->ExecuteNonReader({"UPDATE Missing SET a = ?", {1}}));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no such table: Missing"));
}

TEST_F(OrmTest, StatementsBeforeAFailureOutsideATransactionKeepTheirEffect) {
    // The values form one list shared by the statements in order: the first takes two, the second
    // none, the third two. Each statement commits by itself here, so "first" stays, and execution
    // stops at the error before "third".
    EXPECT_FALSE(db.connection->ExecuteNonReader(
        {"INSERT INTO PrefsDAO VALUES (?, ?); INSERT INTO Missing VALUES (1); "
         "INSERT INTO PrefsDAO VALUES (?, ?);",
         {"first", "1", "third", "3"}}));
    EXPECT_EQ(RawRows(db.File(), "SELECT Key FROM PrefsDAO"),
              (std::vector<std::vector<std::string>>{{"first"}}));
}

TEST_F(OrmTest, FailedTransactionIsRolledBackAndLaterWritesLast) {
    // The first row alone would be valid; the second breaks the primary key, and both must go.
    const std::vector<PrefsDAO> rows = {Pref("a", "1"), Pref("a", "2")};  // duplicate key
    EXPECT_FALSE(orm.InsertCollection(rows));
    EXPECT_TRUE(log.Contains("UNIQUE constraint failed"));
    EXPECT_TRUE(log.Contains("rolled back"));

    // If the failed transaction were still open, this write would become part of it and vanish on
    // reopening.
    orm.InsertOrReplace(Pref("after", "kept"));
    // Reopening drops whatever an open transaction held.
    db.Reopen();
    EXPECT_EQ(orm.FirstColumnName<PrefsDAO>("Key", "after")->Value, "kept");
    EXPECT_FALSE(orm.FirstColumnName<PrefsDAO>("Key", "a").has_value());
}

TEST_F(OrmTest, TruncateEmptiesTheTableThoughItsSecondStatementFails) {
    AvatarShopDAO avatar;
    avatar.Sku = "fox";
    orm.Insert(avatar);
    // SQLite creates sqlite_sequence only once a table uses AUTOINCREMENT, and no table here does.
    // The rows are already deleted by then, so false does not mean that nothing happened.
    EXPECT_FALSE(orm.Truncate<AvatarShopDAO>());
    EXPECT_EQ(RawCount("AvatarShopDAO"), 0u);
    EXPECT_TRUE(log.Contains("no such table: sqlite_sequence"));
}

TEST_F(OrmTest, AlterAddAddsMissingColumnsOnly) {
    // False here means there was nothing to add, as the seed table has every column.
    EXPECT_FALSE(orm.AlterAdd<ExtraWordDAO>());
    // Rebuilds the table without IsFound and with one row, to show that adding the column keeps
    // existing data.
    RawExec(db.File(),
            "DROP TABLE ExtraWordDAO; CREATE TABLE ExtraWordDAO (Id INTEGER PRIMARY KEY NOT NULL, "
            "ExtraWord TEXT); INSERT INTO ExtraWordDAO VALUES (1, 'کتاب');");
    EXPECT_TRUE(orm.AlterAdd<ExtraWordDAO>());
    const auto rows = orm.ReadAll<ExtraWordDAO>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ExtraWord, "کتاب");
    // The older row has no value of its own for the added column and reads as false.
    EXPECT_FALSE(rows[0].IsFound);
}

TEST_F(OrmTest, EmptyResultsAndFailedQueries) {
    EXPECT_TRUE(orm.Read<QuestDAO>({}).empty());  // "WHERE" alone is rejected by SQLite
    EXPECT_EQ(orm.Count<QuestDAO>(), 0);
    EXPECT_EQ(orm.Count<QuestDAO>("Key", "x"), 0);
    // The maximum of an empty table is NULL in SQL, which becomes an empty optional and not 0.
    EXPECT_FALSE(orm.Max<QuestDAO>("Target").has_value());
    EXPECT_TRUE(orm.HasTable<QuestDAO>());
    // Names come back alphabetically, not in the order in which the seed creates the tables.
    EXPECT_EQ(orm.GetTableNames(),
              (std::vector<std::string>{"AvatarShopDAO", "ExtraWordDAO", "GloryHallDAO", "PrefsDAO",
                                        "ProgressionDAO", "QuestDAO"}));
}

TEST_F(OrmTest, MissingTableIsLoggedByName) {
    orm.DropTable<GloryHallDAO>();
    EXPECT_FALSE(orm.HasTable<GloryHallDAO>());
    // Drops earlier lines so that the count below covers ReadAll alone.
    log.Clear();
    EXPECT_TRUE(orm.ReadAll<GloryHallDAO>().empty());
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "GloryHallDAO");
}

TEST_F(OrmTest, NameOutsideTheRecordIsRefusedAndLogged) {
    orm.InsertOrReplace(Pref("k", "v"));
    // A column name becomes part of the SQL text and cannot be bound, so it has to be one of the
    // record's own. Pasted in, this one would match every row; the count below shows that the row
    // survives.
    EXPECT_FALSE(orm.Delete<PrefsDAO>("1=1 OR Key", "x"));
    EXPECT_FALSE(orm.ReadById<PrefsDAO>(1).has_value());  // PrefsDAO has no id column
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no column"));
    EXPECT_EQ(RawCount("PrefsDAO"), 1u);
}

TEST_F(OrmTest, ShortRowsAreRejectedAndNullIntegersReadAsZero) {
    // Sets up two mismatches: a quest table with 2 of the 7 columns, and a counter whose integer
    // is NULL.
    RawExec(db.File(),
            "DROP TABLE QuestDAO; CREATE TABLE QuestDAO (Id INTEGER PRIMARY KEY, Key TEXT);"
            "INSERT INTO QuestDAO VALUES (1, 'a');"
            "INSERT INTO ProgressionDAO VALUES ('NullCounter', NULL);");
    // A short row is skipped instead of being half filled, so even the Id and Key it does have are
    // not returned.
    EXPECT_TRUE(orm.ReadAll<QuestDAO>().empty());
    EXPECT_FALSE(orm.ReadById<QuestDAO>(1).has_value());
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error,
                               "Row of QuestDAO skipped: it has 2 columns, the record needs 7"));
    const auto counter = orm.FirstColumnName<ProgressionDAO>("Key", "NullCounter");
    ASSERT_TRUE(counter.has_value());
    EXPECT_EQ(counter->Progress, 0);
}

// Using an unopened connection is a programming error and throws, unlike SQL failures, which are
// reported through the result.
TEST(Connection, OperationsBeforeOpeningThrow) {
    SqliteConnection connection;
    EXPECT_THROW(connection.ExecuteNonReader({"SELECT 1", {}}), std::logic_error);
    EXPECT_THROW(connection.ExecuteReader({"SELECT 1", {}}), std::logic_error);
}

TEST(Connection, PlaceholdersAndValuesMustMatch) {
    engine::LogCapture log;
    engine::Log::SetStandardErrorEnabled(false);
    SqliteConnection connection;
    ASSERT_TRUE(connection.Open(":memory:"));
    // SQLite treats an unbound placeholder as NULL, so a missing value would pass unnoticed if the
    // counts were not compared. Too few, too many and too few in a query all have to fail.
    EXPECT_FALSE(
        connection.Execute({"CREATE TABLE t (a); INSERT INTO t VALUES (?)", {}}).succeeded);
    EXPECT_FALSE(connection.Execute({"INSERT INTO t VALUES (?)", {1, 2}}).succeeded);
    EXPECT_FALSE(connection.ExecuteReader({"SELECT * FROM t WHERE a = ?", {}}).has_value());
    EXPECT_TRUE(log.Contains("placeholders"));
    engine::Log::SetStandardErrorEnabled(true);
}

}  // namespace
}  // namespace game
