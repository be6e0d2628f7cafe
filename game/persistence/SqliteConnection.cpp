#include "game/persistence/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/platform/Log.h"

namespace game {
namespace {

constexpr std::string_view kForeignKeysOn = "PRAGMA foreign_keys = ON";
// A commit appends to the write-ahead log and waits for no disk flush, so no
// frame does: it is safe from a crash of the process at once, and a power cut
// can lose only the last commits, never the file. The log is flushed when it is
// folded back into the file (every thousand pages).
constexpr std::string_view kWriteAheadLog = "PRAGMA journal_mode = WAL";
constexpr std::string_view kSyncOnCheckpoints = "PRAGMA synchronous = NORMAL";
// Moving a file with a rollback journal (a fresh copy of the bundled database)
// to the log is a write transaction, which would flush four times on the
// main thread before the first frame. Without those flushes it is as safe as
// the copy it follows, which reaches the disk moments later.
constexpr std::string_view kNoSyncWhileSwitching = "PRAGMA synchronous = OFF";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

bool SqliteConnection::Open(const std::string& path) {
    Close();
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        engine::Log::Error("SQLite could not open " + path + ": " +
                           (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    // Settings of the connection: once on, they hold for every later write. An
    // in-memory database keeps its own journal; the answer is not an error.
    for (const std::string_view setting :
         {kForeignKeysOn, kNoSyncWhileSwitching, kWriteAheadLog, kSyncOnCheckpoints}) {
        if (sqlite3_exec(db_, setting.data(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            engine::Log::Error("SQLite could not apply \"" + std::string(setting) +
                               "\": " + sqlite3_errmsg(db_));
            Close();
            return false;
        }
    }
    return true;
}

void SqliteConnection::Close() {
    cache_.clear();
    // close_v2 waits for readers a caller still holds.
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteConnection::RequireOpen() const {
    if (db_ == nullptr) {
        throw std::logic_error("the database is not open; wait for IsDbInitialized first");
    }
}

bool SqliteConnection::Bind(sqlite3_stmt* statement, const std::vector<SqlValue>& params,
                            std::size_t& next) {
    const int count = sqlite3_bind_parameter_count(statement);
    if (next + static_cast<std::size_t>(count) > params.size())
        return false;
    for (int i = 1; i <= count; ++i) {
        const SqlValue::Storage& value = params[next++].Get();
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(statement, i, *integer);
        } else if (const auto* real = std::get_if<double>(&value)) {
            sqlite3_bind_double(statement, i, *real);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            sqlite3_bind_int(statement, i, *flag ? 1 : 0);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            sqlite3_bind_text64(statement, i, text->data(), text->size(), SQLITE_TRANSIENT,
                                SQLITE_UTF8);
        } else {
            sqlite3_bind_null(statement, i);
        }
    }
    return true;
}

void SqliteConnection::FailScript(const std::string& message, std::string_view statement) {
    engine::Log::Error("SQLite: " + message + " in \"" + std::string(Trim(statement)) + "\"");
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        engine::Log::Warning("SQLite: the failed script's transaction was rolled back");
    }
}

bool SqliteConnection::Run(sqlite3_stmt* statement, const std::vector<SqlValue>& params,
                           std::size_t& nextParam) {
    const auto text = [statement] {
        const char* sql = sqlite3_sql(statement);
        return std::string_view(sql != nullptr ? sql : "");
    };
    if (!Bind(statement, params, nextParam)) {
        FailScript("the script has more placeholders than values", text());
        return false;
    }
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(statement);
    // Reset at once: a finished statement kept unreset would hold its read lock.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE) {
        FailScript(sqlite3_errmsg(db_), text());
        return false;
    }
    return true;
}

void SqliteConnection::Remember(const std::string& text,
                                std::vector<std::shared_ptr<CachedStatement>> statements) {
    if (cache_.size() >= kCachedTexts)
        cache_.clear();  // statements still read from stay alive with their readers
    cache_.emplace(text, std::move(statements));
}

SqliteConnection::ScriptResult SqliteConnection::Execute(const SqlStatement& script) {
    RequireOpen();
    const sqlite3_int64 before = sqlite3_total_changes64(db_);
    std::size_t nextParam = 0;
    const auto found = cache_.find(script.text);
    const bool cached =
        found != cache_.end() && std::none_of(found->second.begin(), found->second.end(),
                                              [](const auto& c) { return c->inUse; });
    if (cached) {
        for (const auto& statement : found->second) {
            if (!Run(statement->statement, script.params, nextParam))
                return {};
        }
    } else {
        // Statement by statement, each prepared once the ones before it ran: a
        // script may create what its later statements use.
        std::vector<std::shared_ptr<CachedStatement>> prepared;
        const char* next = script.text.data();
        const char* const end = next + script.text.size();
        while (next < end) {
            sqlite3_stmt* raw = nullptr;
            const char* rest = nullptr;
            const int rc = sqlite3_prepare_v3(db_, next, static_cast<int>(end - next),
                                              SQLITE_PREPARE_PERSISTENT, &raw, &rest);
            const std::string_view text(next, static_cast<std::size_t>((rest ? rest : end) - next));
            if (rc != SQLITE_OK) {
                FailScript(sqlite3_errmsg(db_), text);
                return {};
            }
            next = rest;
            if (raw == nullptr)
                continue;  // blank text or a lone ";"
            prepared.push_back(std::make_shared<CachedStatement>(raw));
            if (!Run(raw, script.params, nextParam))
                return {};
        }
        if (found == cache_.end())
            Remember(script.text, std::move(prepared));
    }
    if (nextParam != script.params.size()) {
        FailScript("the script has more values than placeholders", script.text);
        return {};
    }
    return {true, sqlite3_total_changes64(db_) - before};
}

std::optional<SqlReader> SqliteConnection::ExecuteReader(const SqlStatement& query) {
    RequireOpen();
    std::shared_ptr<CachedStatement> statement;
    const auto found = cache_.find(query.text);
    if (found != cache_.end() && found->second.size() == 1 && !found->second.front()->inUse) {
        statement = found->second.front();
    } else {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(db_, query.text.data(), static_cast<int>(query.text.size()),
                               SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
            const std::string_view message = sqlite3_errmsg(db_);
            if (message.find("no such table") != std::string_view::npos) {
                engine::Log::Info(Trim(message.substr(message.rfind(':') + 1)));
            }
            return std::nullopt;
        }
        if (raw == nullptr)
            return std::nullopt;
        if (found != cache_.end())
            return Bound(SqlReader(raw), raw, query);  // the kept one is being read: one of its own
        statement = std::make_shared<CachedStatement>(raw);
        Remember(query.text, {statement});
    }
    return Bound(SqlReader(statement), statement->statement, query);
}

std::optional<SqlReader> SqliteConnection::Bound(SqlReader reader, sqlite3_stmt* statement,
                                                 const SqlStatement& query) {
    std::size_t nextParam = 0;
    if (!Bind(statement, query.params, nextParam) || nextParam != query.params.size()) {
        engine::Log::Error("SQLite: placeholders and values of \"" + query.text +
                           "\" do not match");
        return std::nullopt;
    }
    return reader;
}

bool SqliteConnection::QuickCheck() {
    RequireOpen();
    auto reader = ExecuteReader({"PRAGMA quick_check", {}});
    if (!reader || !reader->Read())
        return false;
    const std::string first = reader->GetString(0);
    if (first == "ok" && !reader->Read())
        return true;
    engine::Log::Error("SQLite quick check failed: " + first);
    return false;
}

}  // namespace game
