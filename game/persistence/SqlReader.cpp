/*
 * Steps through a query's rows and gives the statement up as soon as the rows end or a step fails,
 * without waiting for the destructor. Finish does this for Read, the destructor and move
 * assignment; it leaves statement_ null, so a second call does nothing.
 */
#include "game/persistence/SqlReader.h"

#include <sqlite3.h>

#include "engine/platform/Log.h"

namespace game {

CachedStatement::~CachedStatement() {
    sqlite3_finalize(statement);
}

SqlReader::~SqlReader() {
    Finish();
}

SqlReader& SqlReader::operator=(SqlReader&& other) noexcept {
    if (this != &other) {
        Finish();
        statement_ = other.statement_;
        cached_ = std::move(other.cached_);
        // Without this the moved-from reader, whose cached_ is now null, would finalize a
        // statement it no longer owns.
        other.statement_ = nullptr;
    }
    return *this;
}

void SqlReader::Finish() {
    if (cached_) {
        sqlite3_reset(cached_->statement);
        sqlite3_clear_bindings(cached_->statement);
        cached_->inUse = false;
        // If the connection has dropped this text from its cache meanwhile, releasing the last
        // reference finalizes the statement.
        cached_.reset();
    } else {
        sqlite3_finalize(statement_);
    }
    statement_ = nullptr;
}

bool SqlReader::Read() {
    if (statement_ == nullptr)
        return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        // The message is fetched through the statement, so this must come before Finish.
        engine::Log::Error(std::string("SQLite read failed: ") +
                           sqlite3_errmsg(sqlite3_db_handle(statement_)));
    }
    Finish();
    return false;
}

int SqlReader::FieldCount() const {
    return statement_ == nullptr ? 0 : sqlite3_column_count(statement_);
}

bool SqlReader::IsNull(int index) const {
    return sqlite3_column_type(statement_, index) == SQLITE_NULL;
}

std::int64_t SqlReader::GetInt64(int index) const {
    return sqlite3_column_int64(statement_, index);
}

double SqlReader::GetDouble(int index) const {
    return sqlite3_column_double(statement_, index);
}

std::string SqlReader::GetString(int index) const {
    // Text first, then the byte count: the text call may convert the value to UTF-8, and the count
    // must match that form.
    const auto* text = sqlite3_column_text(statement_, index);
    if (text == nullptr)
        return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)));
}

}  // namespace game
