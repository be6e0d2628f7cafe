#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/persistence/SqlReader.h"
#include "game/persistence/SqlStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace game {

// One SQLite connection. Every value reaches SQLite as a bound parameter, never as
// part of the text. Operations on a closed connection throw std::logic_error: callers
// that can run before the database is open wait for it first.
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection() { Close(); }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens the file, creating it when missing. ":memory:" opens a private in-memory
    // database. False (logged) when SQLite refuses.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    struct ScriptResult {
        bool succeeded = false;
        std::int64_t changes = 0;  // rows inserted, updated or deleted
    };
    // Switches foreign keys on, then runs the statements of the script in order. On an
    // error the remaining statements do not run, the error is logged, and a transaction
    // the script left open is rolled back, so no later write lands in a transaction
    // that will never commit.
    ScriptResult Execute(const SqlStatement& script);
    // Execute, true when the script changed at least one row.
    bool ExecuteNonReader(const SqlStatement& script) { return Execute(script).changes > 0; }
    // Prepares a single query; nothing when it fails. A missing table is logged by name.
    std::optional<SqlReader> ExecuteReader(const SqlStatement& query);

    // SQLite's own consistency check of the file ("PRAGMA quick_check").
    bool QuickCheck();

private:
    void RequireOpen() const;
    // Binds params[next...] to the statement's placeholders; false when too few remain.
    static bool Bind(sqlite3_stmt* statement, const std::vector<SqlValue>& params,
                     std::size_t& next);
    void FailScript(const std::string& message, std::string_view statement);

    sqlite3* db_ = nullptr;
    // Prepared once: it runs before every write.
    sqlite3_stmt* foreignKeys_ = nullptr;
};

}  // namespace game
