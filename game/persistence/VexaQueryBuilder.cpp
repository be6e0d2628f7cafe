/*
 * Turns a table schema, column names and values into SQL text with its parameters. Column names
 * that callers pass go through Checked before they enter the text, while values become "?" marks.
 * The marks carry no names, so each method must push its params in the order the marks appear.
 * GetConditions therefore appends to a list that may already hold the value of a SET part. Nothing
 * here runs SQL or keeps state between calls.
 */
#include "game/persistence/VexaQueryBuilder.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

std::string Table(const TableSchema& table) {
    return std::string(table.name);
}

// The caller's spelling is kept (SQLite ignores its case), after it was found.
std::string Checked(const TableSchema& table, std::string_view column) {
    // A placeholder can stand for a value but not for a name, so the name has to go into the text
    // itself. Both tests must pass: the schema knows the column, and the spelling is a plain
    // identifier.
    if (table.Find(column) == nullptr || !IsSqlIdentifier(column)) {
        throw std::invalid_argument("no column \"" + std::string(column) + "\" in table " +
                                    Table(table));
    }
    return std::string(column);
}

// Values and columns are matched by index, so unequal lengths would read past the columns or leave
// a placeholder unfilled. Two values for three columns throw.
void RequireRowWidth(const TableSchema& table, const std::vector<SqlValue>& values) {
    if (values.size() != table.columns.size()) {
        throw std::invalid_argument("a row of " + Table(table) + " needs " +
                                    std::to_string(table.columns.size()) + " values");
    }
}

}  // namespace

// Conditions on a and b, added to params that already hold 5, give "a == ? AND b == ? " and params
// of 5, the value for a, then the value for b.
std::string VexaQueryBuilder::GetConditions(const TableSchema& table,
                                            const std::vector<SqlCondition>& conditions,
                                            std::vector<SqlValue>& params) {
    std::string text;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        if (i > 0)
            text += "AND ";
        text += Checked(table, conditions[i].column) + " == ? ";
        params.push_back(conditions[i].value);
    }
    return text;
}

SqlStatement VexaQueryBuilder::ReadAllInstruction(const TableSchema& table) {
    return {"SELECT * FROM " + Table(table), {}};
}

// A NULL value matches no row here, because = with NULL is not true in SQL.
SqlStatement VexaQueryBuilder::ReadByField(const TableSchema& table, std::string_view fieldName,
                                           const SqlValue& value) {
    return {"SELECT * FROM " + Table(table) + " WHERE " + Checked(table, fieldName) + " = ?",
            {value}};
}

SqlStatement VexaQueryBuilder::ReadByField(const TableSchema& table,
                                           const std::vector<SqlCondition>& conditions) {
    SqlStatement statement;
    statement.text = "SELECT * FROM " + Table(table) + " WHERE " +
                     GetConditions(table, conditions, statement.params);
    return statement;
}

SqlStatement VexaQueryBuilder::ReadById(const TableSchema& table, const SqlValue& value) {
    return {"SELECT * FROM " + Table(table) + " WHERE " + Checked(table, "id") + " = ?", {value}};
}

SqlStatement VexaQueryBuilder::SelectCount(const TableSchema& table) {
    return {"SELECT COUNT(*) FROM " + Table(table), {}};
}

SqlStatement VexaQueryBuilder::SelectCount(const TableSchema& table, std::string_view fieldName,
                                           const SqlValue& value) {
    return {"SELECT COUNT(*) FROM " + Table(table) + " WHERE " + Checked(table, fieldName) + " = ?",
            {value}};
}

SqlStatement VexaQueryBuilder::SelectMax(const TableSchema& table, std::string_view fieldName) {
    return {"SELECT MAX(" + Checked(table, fieldName) + ") FROM " + Table(table), {}};
}

SqlStatement VexaQueryBuilder::TableInfo(const TableSchema& table) {
    return {"PRAGMA table_info(" + Table(table) + ")", {}};
}

SqlStatement VexaQueryBuilder::ListOfTables() {
    return {"SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", {}};
}

// The name is a value here, so it can be bound. The comparison minds letter case, although SQLite
// ignores case when a statement names a table.
SqlStatement VexaQueryBuilder::TableExist(std::string_view tableName) {
    return {"SELECT name FROM sqlite_master WHERE type='table' AND name=?", {tableName}};
}

SqlStatement VexaQueryBuilder::DropTableInstruction(const TableSchema& table) {
    return {"DROP TABLE " + Table(table), {}};
}

SqlStatement VexaQueryBuilder::RemoveItems(const TableSchema& table,
                                           std::string_view fieldNameSearch,
                                           const SqlValue& valueSearch) {
    return {"DELETE FROM " + Table(table) + " WHERE " + Checked(table, fieldNameSearch) + "  = ?",
            {valueSearch}};
}

SqlStatement VexaQueryBuilder::Truncate(const TableSchema& table) {
    return {"DELETE FROM " + Table(table) + "; DELETE FROM sqlite_sequence WHERE name = ?;",
            {table.name}};
}

SqlStatement VexaQueryBuilder::AddToCurrentValue(const TableSchema& table,
                                                 std::string_view fieldNameSearch,
                                                 const SqlValue& valueSearch,
                                                 std::string_view fieldNameToUpdate,
                                                 const SqlValue& toAdd) {
    // The column stands twice in the text but is checked once. toAdd is bound before valueSearch
    // because SET comes before WHERE.
    const std::string target = Checked(table, fieldNameToUpdate);
    return {"UPDATE " + Table(table) + " SET " + target + " = " + target + " + ? WHERE " +
                Checked(table, fieldNameSearch) + " = ?",
            {toAdd, valueSearch}};
}

SqlStatement VexaQueryBuilder::UpdateItemsByFieldName(const TableSchema& table,
                                                      std::string_view fieldNameToUpdate,
                                                      const SqlValue& newValue,
                                                      const std::vector<SqlCondition>& conditions) {
    SqlStatement statement;
    statement.text =
        "UPDATE " + Table(table) + " SET " + Checked(table, fieldNameToUpdate) + " = ?";
    // newValue goes in before GetConditions appends, since its mark comes first; two conditions
    // give three params in all.
    statement.params.push_back(newValue);
    if (!conditions.empty()) {
        statement.text += " WHERE " + GetConditions(table, conditions, statement.params);
    }
    return statement;
}

SqlStatement VexaQueryBuilder::UpdateMultipleColumn(const TableSchema& table,
                                                    const std::vector<SqlColumnUpdate>& query) {
    SqlStatement statement;
    // Each entry becomes an UPDATE of its own, in list order, so a later condition sees what an
    // earlier entry wrote. An empty list gives empty text.
    for (const auto& entry : query) {
        statement.text +=
            "UPDATE " + Table(table) + " SET " + Checked(table, entry.column) + " = ? ";
        statement.params.push_back(entry.value);
        if (!entry.conditions.empty()) {
            statement.text +=
                "WHERE " + GetConditions(table, entry.conditions, statement.params) + " ";
        }
        statement.text += ";";
    }
    return statement;
}

SqlStatement VexaQueryBuilder::Update(const TableSchema& table,
                                      const std::vector<SqlValue>& values) {
    RequireRowWidth(table, values);
    SqlStatement statement;
    statement.text = "UPDATE " + Table(table) + " SET ";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i > 0)
            statement.text += ",";
        statement.text += std::string(table.columns[i].name) + " = ?";
    }
    statement.text += " WHERE " + Checked(table, "id") + "=?;";
    statement.params = values;
    // The first value is bound a second time for the WHERE, so a record of three columns has four
    // params. "id" has to be the first column of the schema, or the WHERE would compare it with
    // another column's value.
    statement.params.push_back(values.front());
    return statement;
}

SqlStatement VexaQueryBuilder::MakeTransaction(const std::vector<SqlStatement>& queries) {
    SqlStatement statement{"BEGIN TRANSACTION; ", {}};
    for (const auto& query : queries) {
        statement.text += query.text + "; ";
        // Appended in the order of the texts, so the shared list lines up: a query with two params
        // followed by a query with one gives three.
        statement.params.insert(statement.params.end(), query.params.begin(), query.params.end());
    }
    statement.text += " COMMIT;";
    return statement;
}

SqlStatement VexaQueryBuilder::InsertInstruction(const TableSchema& table,
                                                 const std::vector<SqlValue>& values,
                                                 bool orReplace) {
    RequireRowWidth(table, values);
    SqlStatement statement;
    // No column list is written, so SQLite assigns by position: the schema's order must be the
    // order of the table's columns.
    statement.text =
        (orReplace ? "INSERT OR REPLACE INTO " : "INSERT INTO ") + Table(table) + " VALUES (";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            statement.text += ", ";
        statement.text += "?";
        const ColumnInfo& column = table.columns[i];
        // Both tests matter: values 7 and "a" are bound as NULL and "a" under an integer key, but
        // a text key keeps its value.
        const bool rowId = column.primaryKey && column.type == SqlType::Integer;
        statement.params.push_back(rowId ? SqlValue() : values[i]);
    }
    statement.text += ");";
    return statement;
}

SqlStatement VexaQueryBuilder::InsertCollectionInstruction(
    const TableSchema& table, const std::vector<std::vector<SqlValue>>& rows, bool orReplace) {
    SqlStatement statement{"BEGIN TRANSACTION; ", {}};
    for (const auto& row : rows) {
        SqlStatement insert = InsertInstruction(table, row, orReplace);
        statement.text += insert.text + ";";
        statement.params.insert(statement.params.end(), insert.params.begin(), insert.params.end());
    }
    statement.text += " COMMIT; ";
    return statement;
}

// IF NOT EXISTS leaves an existing table as it is; columns that the schema gains later come
// through AlterAddColumn. At most one column may be marked as primary key, since each marked one
// gets its own PRIMARY KEY and SQLite accepts one per table.
std::string VexaQueryBuilder::CreateInstruction(const TableSchema& table) {
    std::string body;
    for (const auto& column : table.columns) {
        body += std::string(column.name) + " " + std::string(SqlTypeName(column.type)) + " ";
        if (column.primaryKey)
            body += "PRIMARY KEY NOT NULL ";
        body += ",\n";
    }
    // Drops the last comma and newline, two characters, because a comma before the closing bracket
    // is a syntax error. Without columns the body is empty, and the test keeps the size from
    // wrapping below zero.
    if (body.size() >= 2)
        body.resize(body.size() - 2);
    return "CREATE TABLE IF NOT EXISTS " + Table(table) + " (\n" + body + ");";
}

std::string VexaQueryBuilder::AlterAddColumn(const TableSchema& table,
                                             const std::vector<std::string>& dbColumnNames) {
    std::string statements;
    for (const auto& column : table.columns) {
        const bool present = std::find(dbColumnNames.begin(), dbColumnNames.end(), column.name) !=
                             dbColumnNames.end();
        if (present)
            continue;
        // The new column carries no key and no default, so rows already stored hold NULL in it.
        statements += "ALTER TABLE " + Table(table) + " ADD " + std::string(column.name) + " " +
                      std::string(SqlTypeName(column.type)) + " ;";
    }
    // AlterAdd takes empty text as nothing to do, so no bare BEGIN and COMMIT may come back.
    if (statements.empty())
        return {};
    return "BEGIN TRANSACTION; \n " + statements + " \n COMMIT;";
}

}  // namespace game
