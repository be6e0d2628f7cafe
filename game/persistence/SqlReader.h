#pragma once

#include <cstdint>
#include <string>

struct sqlite3_stmt;

namespace game {

// A forward-only reader over the rows of one query, positioned before the first row.
// It owns its prepared statement and finalizes it when it goes.
class SqlReader {
public:
    explicit SqlReader(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqlReader();
    SqlReader(SqlReader&& other) noexcept : statement_(other.statement_) {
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
    sqlite3_stmt* statement_;
};

}  // namespace game
