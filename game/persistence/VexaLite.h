/*
 * Reads and writes records by pairing a statement from VexaQueryBuilder with the record type's
 * descriptor. The query templates pass their builder call as a lambda to ReadRows, ReadFirst,
 * ReadInt or Run. These build the statement inside Checked, so a refused name ends in the log and
 * does not reach the caller as an exception. Results come back through MapRow, or through FirstInt
 * for a single number.
 */
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/persistence/RecordDescriptor.h"
#include "game/persistence/SqliteConnection.h"
#include "game/persistence/VexaQueryBuilder.h"

namespace game {

// The game's small ORM: a record type is its table (see RecordDescriptor). Each call
// builds its statement afresh and runs it on the shared connection. Failed queries give
// an empty list, nothing or 0; failed scripts give false (the connection logs why).
// Copies share the connection, so repositories each hold one.
class VexaLite {
public:
    explicit VexaLite(std::shared_ptr<SqliteConnection> connection)
        : connection_(std::move(connection)) {}

    bool IsDbInitialized() const { return connection_->IsOpen(); }

    template <TableRecord T>
    std::vector<T> ReadAll() {
        return ReadRows<T>([] { return VexaQueryBuilder::ReadAllInstruction(Schema<T>()); });
    }
    template <TableRecord T>
    std::vector<T> ReadByColumnName(std::string_view fieldName, const SqlValue& value) {
        return ReadRows<T>(
            [&] { return VexaQueryBuilder::ReadByField(Schema<T>(), fieldName, value); });
    }
    template <TableRecord T>
    std::vector<T> Read(const std::vector<SqlCondition>& conditions) {
        return ReadRows<T>([&] { return VexaQueryBuilder::ReadByField(Schema<T>(), conditions); });
    }
    // The record must have a column named "id"; without one the statement is refused and the
    // result is nothing.
    template <TableRecord T>
    std::optional<T> ReadById(const SqlValue& value) {
        return ReadFirst<T>([&] { return VexaQueryBuilder::ReadById(Schema<T>(), value); });
    }
    // MAX over a table without rows gives one row holding NULL, so an empty table gives nothing
    // here, not 0.
    template <TableRecord T>
    std::optional<int> Max(std::string_view fieldName) {
        return ReadInt([&] { return VexaQueryBuilder::SelectMax(Schema<T>(), fieldName); });
    }
    template <TableRecord T>
    bool Truncate() {
        return Run([] { return VexaQueryBuilder::Truncate(Schema<T>()); });
    }
    template <TableRecord T>
    std::optional<T> FirstColumnName(std::string_view fieldName, const SqlValue& value) {
        return ReadFirst<T>(
            [&] { return VexaQueryBuilder::ReadByField(Schema<T>(), fieldName, value); });
    }
    template <TableRecord T>
    std::optional<T> FirstColumnName(const std::vector<SqlCondition>& conditions) {
        return ReadFirst<T>([&] { return VexaQueryBuilder::ReadByField(Schema<T>(), conditions); });
    }
    // The outcome is dropped, so a failure shows only in the log. An integer primary key in item
    // is not stored: a record holding 7 there gets a row id from SQLite, and item keeps its 7.
    template <TableRecord T>
    void Insert(const T& item) {
        Run([&] { return VexaQueryBuilder::InsertInstruction(Schema<T>(), Values(item), false); });
    }
    // The rows go in one transaction. A row whose width does not fit the schema refuses the whole
    // list before any SQL runs.
    template <TableRecord T>
    bool InsertCollection(const std::vector<T>& items) {
        return Run([&] {
            return VexaQueryBuilder::InsertCollectionInstruction(Schema<T>(), Rows(items), false);
        });
    }
    template <TableRecord T>
    void InsertOrReplace(const T& item) {
        Run([&] { return VexaQueryBuilder::InsertInstruction(Schema<T>(), Values(item), true); });
    }
    // Rewrites every column of the row whose integer "id" is the record's first value.
    template <TableRecord T>
    void Update(const T& item) {
        Run([&] { return VexaQueryBuilder::Update(Schema<T>(), Values(item)); });
    }
    // Empty conditions leave the WHERE out, so each row of the table gets columnValue.
    template <TableRecord T>
    bool Update(std::string_view columnName, const SqlValue& columnValue,
                const std::vector<SqlCondition>& conditions) {
        return Run([&] {
            return VexaQueryBuilder::UpdateItemsByFieldName(Schema<T>(), columnName, columnValue,
                                                            conditions);
        });
    }
    template <TableRecord T>
    bool Update(const std::vector<SqlColumnUpdate>& query) {
        return Run([&] { return VexaQueryBuilder::UpdateMultipleColumn(Schema<T>(), query); });
    }
    // SQLite does the sum inside the statement, so no value is read first: a stored 10 with toAdd
    // 3 becomes 13. A stored NULL stays NULL.
    template <TableRecord T>
    bool AddToCurrentValue(std::string_view fieldNameSearch, const SqlValue& valueSearch,
                           std::string_view fieldNameToUpdate, const SqlValue& toAdd) {
        return Run([&] {
            return VexaQueryBuilder::AddToCurrentValue(Schema<T>(), fieldNameSearch, valueSearch,
                                                       fieldNameToUpdate, toAdd);
        });
    }
    // Keeps failure apart from zero: no matching row gives 0, a refused or failed query gives
    // nothing.
    template <TableRecord T>
    std::optional<int> Count(std::string_view fieldNameSearch, const SqlValue& valueSearch) {
        return ReadInt([&] {
            return VexaQueryBuilder::SelectCount(Schema<T>(), fieldNameSearch, valueSearch);
        });
    }
    // Folds failure into 0, so 0 does not prove that the table is empty.
    template <TableRecord T>
    int Count() {
        return ReadInt([] { return VexaQueryBuilder::SelectCount(Schema<T>()); }).value_or(0);
    }
    bool Transaction(const std::vector<SqlStatement>& queries) {
        return Run([&] { return VexaQueryBuilder::MakeTransaction(queries); });
    }
    template <TableRecord T>
    bool Delete(std::string_view fieldNameSearch, const SqlValue& valueSearch) {
        return Run([&] {
            return VexaQueryBuilder::RemoveItems(Schema<T>(), fieldNameSearch, valueSearch);
        });
    }
    template <TableRecord T>
    bool DropTable() {
        return Run([] { return VexaQueryBuilder::DropTableInstruction(Schema<T>()); });
    }
    // Adds the record's columns that the table lacks; true when it added any.
    template <TableRecord T>
    bool AlterAdd() {
        return AlterAdd(Schema<T>());
    }
    bool AlterAdd(const TableSchema& table);
    std::vector<std::string> GetTableNames();
    template <TableRecord T>
    bool InsertOrReplaceCollection(const std::vector<T>& entity) {
        return Run([&] {
            return VexaQueryBuilder::InsertCollectionInstruction(Schema<T>(), Rows(entity), true);
        });
    }
    template <TableRecord T>
    bool HasTable() {
        return HasTableNamed(Schema<T>().name);
    }

private:
    // The reference is passed on to the builder, so the descriptor's schema must live at least
    // until the statement is built.
    template <TableRecord T>
    static const TableSchema& Schema() {
        return T::Descriptor().Schema();
    }
    // The values must come in the schema's column order, because the builder binds them by
    // position.
    template <TableRecord T>
    static std::vector<SqlValue> Values(const T& item) {
        return T::Descriptor().Values(item);
    }
    template <TableRecord T>
    static std::vector<std::vector<SqlValue>> Rows(const std::vector<T>& items) {
        std::vector<std::vector<SqlValue>> rows;
        rows.reserve(items.size());
        for (const T& item : items)
            rows.push_back(Values(item));
        return rows;
    }

    template <TableRecord T, class Build>
    std::vector<T> ReadRows(Build&& build) {
        std::vector<T> rows;
        auto reader = Query(build);
        if (!reader)
            return rows;
        // A row that MapRow turns down is skipped, so three stored rows with one unreadable give
        // two records.
        while (reader->Read()) {
            if (auto row = T::Descriptor().MapRow(*reader))
                rows.push_back(std::move(*row));
        }
        return rows;
    }
    template <TableRecord T, class Build>
    std::optional<T> ReadFirst(Build&& build) {
        auto reader = Query(build);
        if (!reader || !reader->Read())
            return std::nullopt;
        // Only the first row is tried: if it does not map, the result is nothing, even when a
        // later row would.
        return T::Descriptor().MapRow(*reader);
    }

    // Nothing when the builder refused a name (logged).
    template <class Build>
    static std::optional<SqlStatement> Checked(Build&& build) {
        // build() has to run inside the try, which is why callers hand over a lambda and not a
        // finished statement. Other exception types pass through.
        try {
            return build();
        } catch (const std::invalid_argument& e) {
            LogRefused(e);
            return std::nullopt;
        }
    }
    template <class Build>
    std::optional<SqlReader> Query(Build&& build) {
        const auto statement = Checked(build);
        if (!statement)
            return std::nullopt;
        return connection_->ExecuteReader(*statement);
    }
    template <class Build>
    bool Run(Build&& build) {
        const auto statement = Checked(build);
        // A refused statement stops at the first test and does not reach the connection.
        return statement && connection_->ExecuteNonReader(*statement);
    }
    // FirstInt gives nothing for a failed query, for no row and for NULL in the first column.
    template <class Build>
    std::optional<int> ReadInt(Build&& build) {
        return FirstInt(Query(build));
    }
    static void LogRefused(const std::exception& e);
    static std::optional<int> FirstInt(std::optional<SqlReader> reader);
    bool HasTableNamed(std::string_view name);

    // Dereferenced without a test, so it must not be null.
    std::shared_ptr<SqliteConnection> connection_;
};

// VexaLite is the only ORM, and C++ has no virtual member templates, so the contract
// is the class itself.
using IOrm = VexaLite;

}  // namespace game
