#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/RecordDescriptor.h"
#include "game/persistence/SqlStatement.h"

namespace game {

// Builds the SQL of the ORM. Every value becomes a "?" placeholder with its value in
// the statement's params; names are written only after they were found in the table's
// schema, so nothing from outside ever becomes SQL text. An unknown column throws
// std::invalid_argument.
struct VexaQueryBuilder {
    static SqlStatement ReadAllInstruction(const TableSchema& table);
    static SqlStatement ReadByField(const TableSchema& table, std::string_view fieldName,
                                    const SqlValue& value);
    static SqlStatement ReadByField(const TableSchema& table,
                                    const std::vector<SqlCondition>& conditions);
    static SqlStatement ReadById(const TableSchema& table, const SqlValue& value);
    static SqlStatement SelectCount(const TableSchema& table);
    static SqlStatement SelectCount(const TableSchema& table, std::string_view fieldName,
                                    const SqlValue& value);
    static SqlStatement SelectMax(const TableSchema& table, std::string_view fieldName);
    static SqlStatement TableInfo(const TableSchema& table);
    static SqlStatement ListOfTables();
    static SqlStatement TableExist(std::string_view tableName);
    static SqlStatement DropTableInstruction(const TableSchema& table);
    static SqlStatement RemoveItems(const TableSchema& table, std::string_view fieldNameSearch,
                                    const SqlValue& valueSearch);
    static SqlStatement Truncate(const TableSchema& table);
    static SqlStatement AddToCurrentValue(const TableSchema& table,
                                          std::string_view fieldNameSearch,
                                          const SqlValue& valueSearch,
                                          std::string_view fieldNameToUpdate,
                                          const SqlValue& toAdd);
    static SqlStatement UpdateItemsByFieldName(const TableSchema& table,
                                               std::string_view fieldNameToUpdate,
                                               const SqlValue& newValue,
                                               const std::vector<SqlCondition>& conditions);
    static SqlStatement UpdateMultipleColumn(const TableSchema& table,
                                             const std::vector<SqlColumnUpdate>& query);
    // Every column from the record's values, matched on the integer "id" column by the
    // record's first value.
    static SqlStatement Update(const TableSchema& table, const std::vector<SqlValue>& values);
    static SqlStatement MakeTransaction(const std::vector<SqlStatement>& queries);
    // An integer primary key is bound as NULL, so SQLite assigns the row id.
    static SqlStatement InsertInstruction(const TableSchema& table,
                                          const std::vector<SqlValue>& values, bool orReplace);
    static SqlStatement InsertCollectionInstruction(const TableSchema& table,
                                                    const std::vector<std::vector<SqlValue>>& rows,
                                                    bool orReplace);
    static std::string CreateInstruction(const TableSchema& table);
    // Empty text when every column is already there (names compared exactly).
    static std::string AlterAddColumn(const TableSchema& table,
                                      const std::vector<std::string>& dbColumnNames);
    // The "col == ? " terms joined by "AND ", with their values appended to params.
    static std::string GetConditions(const TableSchema& table,
                                     const std::vector<SqlCondition>& conditions,
                                     std::vector<SqlValue>& params);
};

}  // namespace game
