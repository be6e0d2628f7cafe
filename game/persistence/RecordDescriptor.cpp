/*
 * Supplies the name and type rules for record tables. Table and column names cannot be bound as
 * SQL parameters and have to be part of the statement text, so RequireIdentifiers throws on a name
 * that is not a plain identifier. Column lookup ignores ASCII letter case, and a row with too few
 * columns is reported in the log.
 */
#include "game/persistence/RecordDescriptor.h"

#include <stdexcept>

#include "engine/platform/Log.h"

namespace game {
namespace {
// Folds only ASCII letters and does not depend on the locale, so "KEY" matches "Key" while other
// bytes must be equal.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}
}  // namespace

std::string_view SqlTypeName(SqlType type) {
    switch (type) {
        case SqlType::Integer:
            return "INTEGER";
        case SqlType::Text:
            return "TEXT";
        case SqlType::Float:
            return "FLOAT";
        case SqlType::Double:
            return "DOUBLE";
        case SqlType::Boolean:
            return "BOOLEAN";
    }
    // Reached only by a value that has no case above.
    return "TEXT";
}

bool IsSqlIdentifier(std::string_view name) {
    if (name.empty())
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        // A digit may stand anywhere but first: "col1" passes, while "1col" and "my-col" are
        // refused.
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

// Returns the first match. The pointer refers to an element of columns, so it must not outlive
// that storage.
const ColumnInfo* TableSchema::Find(std::string_view column) const {
    for (const auto& info : columns) {
        if (SameName(info.name, column))
            return &info;
    }
    return nullptr;
}

// Checks the table name first and stops at the first bad name, which the message quotes.
void RequireIdentifiers(const TableSchema& schema) {
    if (!IsSqlIdentifier(schema.name)) {
        throw std::logic_error("table name is not an SQL identifier: " + std::string(schema.name));
    }
    for (const auto& column : schema.columns) {
        if (!IsSqlIdentifier(column.name)) {
            throw std::logic_error("column name of " + std::string(schema.name) +
                                   " is not an SQL identifier: " + std::string(column.name));
        }
    }
}

// Only writes the log line; leaving the row out is up to the caller.
void RejectShortRow(std::string_view table, int fieldCount, std::size_t columnCount) {
    engine::Log::Error("Row of " + std::string(table) + " skipped: it has " +
                       std::to_string(fieldCount) + " columns, the record needs " +
                       std::to_string(columnCount));
}

}  // namespace game
