#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct sqlite3_stmt;

namespace game {

// A prepared statement kept by the connection for its text: used by one
// caller at a time, reset for the next when that caller is done.
struct CachedStatement {
    explicit CachedStatement(sqlite3_stmt* prepared) : statement(prepared) {}
    ~CachedStatement();
    CachedStatement(const CachedStatement&) = delete;
    CachedStatement& operator=(const CachedStatement&) = delete;

    sqlite3_stmt* statement;
    bool inUse = false;
};

// A forward-only reader over the rows of one query, positioned before the first row.
// It owns its prepared statement and finalizes it when it goes, or hands a
// cached one back, reset, to the connection.
class SqlReader {
public:
    explicit SqlReader(sqlite3_stmt* statement) : statement_(statement) {}
    explicit SqlReader(std::shared_ptr<CachedStatement> cached)
        : statement_(cached->statement), cached_(std::move(cached)) {
        cached_->inUse = true;
    }
    ~SqlReader();
    SqlReader(SqlReader&& other) noexcept
        : statement_(other.statement_), cached_(std::move(other.cached_)) {
        other.statement_ = nullptr;
    }
    SqlReader& operator=(SqlReader&& other) noexcept;
    SqlReader(const SqlReader&) = delete;
    SqlReader& operator=(const SqlReader&) = delete;

    // Moves to the next row; false after the last one, or when SQLite fails (logged).
    bool Read();
    int FieldCount() const;
    bool IsNull(int index) const;
    std::int64_t GetInt64(int index) const;
    // NULL reads as 0. Larger stored values keep their low 32 bits.
    int GetInt32(int index) const { return static_cast<int>(GetInt64(index)); }
    double GetDouble(int index) const;
    // NULL reads as empty text.
    std::string GetString(int index) const;

private:
    // Done with the statement: finalized, or reset and handed back.
    void Finish();

    sqlite3_stmt* statement_;
    std::shared_ptr<CachedStatement> cached_;  // null for a statement of its own
};

}  // namespace game
