#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/persistence/SqlReader.h"
#include "game/persistence/SqlStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace game {

// One SQLite connection. Every value reaches SQLite as a bound parameter, never as
// part of the text, so a statement's text depends only on its shape: each text is
// prepared once and kept (up to kCachedTexts of them), its statements reset and
// bound afresh on every run. Foreign keys are switched on once, when the file
// opens. Operations on a closed connection throw std::logic_error: callers that
// can run before the database is open wait for it first.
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
    static constexpr std::size_t kCachedTexts = 128;

    // Runs the statements of the script in order. On an error the remaining statements
    // do not run, the error is logged, and a transaction the script left open is rolled
    // back, so no later write lands in a transaction that will never commit.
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
    // Binds and runs one statement to its end, then resets it; false (logged) on an error.
    bool Run(sqlite3_stmt* statement, const std::vector<SqlValue>& params, std::size_t& nextParam);
    // The reader with the query's values bound; nothing (logged) when they do not fit.
    std::optional<SqlReader> Bound(SqlReader reader, sqlite3_stmt* statement,
                                   const SqlStatement& query);
    void Remember(const std::string& text,
                  std::vector<std::shared_ptr<CachedStatement>> statements);

    sqlite3* db_ = nullptr;
    // Every text run so far, with its statements in order.
    std::unordered_map<std::string, std::vector<std::shared_ptr<CachedStatement>>> cache_;
};

}  // namespace game
