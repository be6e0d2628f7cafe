/*
 * Gives the persistence tests a database to work on and an independent way to look into it.
 * GameDatabase copies the shipped seed into its temp folder and opens it through DatabaseFile,
 * while RawRows and RawExec open the same file with plain sqlite3 for the length of one call.
 * Setup problems in GameDatabase are recorded as test failures; errors in the raw helpers are
 * thrown as runtime_error.
 */
#include "tests/game/persistence/PersistenceTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

#include "game/persistence/DatabaseFile.h"

namespace game::testing {

// Meant for exact text comparison, so line breaks, the space before each comma and the column
// order all count. The list is built on the first call and lives until the program ends, which
// keeps the returned reference valid.
const std::vector<std::string>& ExpectedCreateTexts() {
    static const std::vector<std::string> texts = {
        "CREATE TABLE IF NOT EXISTS PrefsDAO (\n"
        "Key TEXT PRIMARY KEY NOT NULL ,\n"
        "Value TEXT );",
        "CREATE TABLE IF NOT EXISTS AvatarShopDAO (\n"
        "Sku TEXT PRIMARY KEY NOT NULL ,\n"
        "Fee INTEGER ,\n"
        "Currency TEXT ,\n"
        "Title TEXT ,\n"
        "Description TEXT ,\n"
        "Status TEXT );",
        "CREATE TABLE IF NOT EXISTS ProgressionDAO (\n"
        "Key TEXT PRIMARY KEY NOT NULL ,\n"
        "Progress INTEGER );",
        "CREATE TABLE IF NOT EXISTS QuestDAO (\n"
        "Id INTEGER PRIMARY KEY NOT NULL ,\n"
        "Key TEXT ,\n"
        "Title TEXT ,\n"
        "Description TEXT ,\n"
        "Target INTEGER ,\n"
        "Gift INTEGER ,\n"
        "IsDone BOOLEAN );",
        "CREATE TABLE IF NOT EXISTS ExtraWordDAO (\n"
        "Id INTEGER PRIMARY KEY NOT NULL ,\n"
        "ExtraWord TEXT ,\n"
        "IsFound BOOLEAN );",
        "CREATE TABLE IF NOT EXISTS GloryHallDAO (\n"
        "Id INTEGER PRIMARY KEY NOT NULL ,\n"
        "Key TEXT ,\n"
        "Title TEXT ,\n"
        "Description TEXT ,\n"
        "Ordering INTEGER ,\n"
        "Target INTEGER ,\n"
        "Gift INTEGER ,\n"
        "Status TEXT );",
    };
    return texts;
}

std::filesystem::path ShippedSeed() {
    return std::filesystem::path(QUOREL_ASSETS_DIR) / "Quorel.db";
}

namespace {
// Closes the handle on leaving scope, also when a raw helper throws.
struct RawDb {
    explicit RawDb(const std::filesystem::path& file) {
        // Without the CREATE flag a wrong path is an error; otherwise SQLite would make a new,
        // empty database and the checks would run on that.
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + file.string());
        }
    }
    ~RawDb() { sqlite3_close_v2(db); }
    sqlite3* db = nullptr;
};
}  // namespace

std::vector<std::vector<std::string>> RawRows(const std::filesystem::path& file,
                                              const std::string& sql) {
    // Being a second connection, it sees committed data only, not what an open transaction of the
    // game's connection holds.
    RawDb raw(file);
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is prepared; anything after its semicolon is ignored.
    // Use RawExec for several.
    if (sqlite3_prepare_v2(raw.db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(raw.db));
    }
    std::vector<std::vector<std::string>> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // The text is fetched before its byte count, because fetching may convert the value
            // and the count then refers to the converted form. The count keeps bytes after an
            // embedded zero, and the copy is needed because the pointer ends with the next step.
            const auto* text = sqlite3_column_text(statement, i);
            row.push_back(text == nullptr ? "NULL"
                                          : std::string(reinterpret_cast<const char*>(text),
                                                        static_cast<std::size_t>(
                                                            sqlite3_column_bytes(statement, i))));
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

void RawExec(const std::filesystem::path& file, const std::string& sql) {
    RawDb raw(file);
    char* error = nullptr;
    // Runs all statements in the text in order and stops at the first that fails; earlier ones
    // keep their effect unless the text opens a transaction.
    if (sqlite3_exec(raw.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite owns this buffer, so the message is copied before the buffer is freed.
        const std::string message = error != nullptr ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error(message);
    }
}

GameDatabase::GameDatabase() : file_(folder_.path() / "Quorel.db") {
    // A returned value is the error text; an empty optional means the copy succeeded. ADD_FAILURE
    // is used because the ASSERT macros return and cannot be used in a constructor.
    if (const auto error = DatabaseFile::CopySeed(ShippedSeed(), file_))
        ADD_FAILURE() << *error;
    Reopen();
}

void GameDatabase::Reopen() {
    connection->Close();
    // The same connection object is opened again, so orm and any context built on it keep working
    // after a reopen.
    if (!DatabaseFile::OpenChecked(connection, file_))
        ADD_FAILURE() << "cannot open " << file_;
}

}  // namespace game::testing
