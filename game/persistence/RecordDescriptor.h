#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "game/persistence/SqlReader.h"
#include "game/persistence/SqlValue.h"

namespace game {

// SQL column types written by the schema builders.
enum class SqlType { Integer, Text, Float, Double, Boolean };
std::string_view SqlTypeName(SqlType type);

// [A-Za-z_][A-Za-z0-9_]*: the only names that are ever written into SQL text.
bool IsSqlIdentifier(std::string_view name);

struct ColumnInfo {
    std::string_view name;
    SqlType type;
    bool primaryKey = false;
};

// A table as the SQL builders see it: its name and its columns in declaration order.
struct TableSchema {
    std::string_view name;
    std::vector<ColumnInfo> columns;

    // SQLite compares column names without letter case, and so does this.
    const ColumnInfo* Find(std::string_view column) const;
};

// Marks a column as the table's primary key.
inline constexpr bool PrimaryKeyField = true;

// One column of record T: its schema entry and how to read and write the member.
template <class T>
struct Column {
    ColumnInfo info;
    SqlValue (*get)(const T&);
    void (*read)(T&, const SqlReader&, int index);
};

namespace detail {
template <class M>
struct MemberPointer;
template <class C, class V>
struct MemberPointer<V C::*> {
    using Class = C;
    using Value = V;
};

template <class V>
constexpr SqlType SqlTypeOf() {
    if constexpr (std::is_same_v<V, int>) {
        return SqlType::Integer;
    } else if constexpr (std::is_same_v<V, bool>) {
        return SqlType::Boolean;
    } else if constexpr (std::is_same_v<V, float>) {
        return SqlType::Float;
    } else if constexpr (std::is_same_v<V, double>) {
        return SqlType::Double;
    } else {
        static_assert(
            std::is_same_v<V, std::string> || std::is_same_v<V, std::optional<std::string>>,
            "a record member must be int, bool, float, double or text");
        return SqlType::Text;
    }
}
}  // namespace detail

// MakeColumn<&PrefsDAO::Key>("Key", PrimaryKeyField)
template <auto Member>
auto MakeColumn(std::string_view name, bool primaryKey = false) {
    using Traits = detail::MemberPointer<decltype(Member)>;
    using T = typename Traits::Class;
    using V = typename Traits::Value;
    Column<T> column;
    column.info = {name, detail::SqlTypeOf<V>(), primaryKey};
    column.get = [](const T& record) -> SqlValue {
        if constexpr (std::is_same_v<V, float>) {
            return SqlValue(static_cast<double>(record.*Member));
        } else {
            return SqlValue(record.*Member);
        }
    };
    column.read = [](T& record, const SqlReader& row, int index) {
        if constexpr (std::is_same_v<V, int>) {
            record.*Member = row.GetInt32(index);
        } else if constexpr (std::is_same_v<V, bool>) {
            record.*Member = row.GetInt64(index) != 0;
        } else if constexpr (std::is_floating_point_v<V>) {
            record.*Member = static_cast<V>(row.GetDouble(index));
        } else {
            record.*Member = row.GetString(index);  // NULL reads as empty text
        }
    };
    return column;
}

void RejectShortRow(std::string_view table, int fieldCount, std::size_t columnCount);
void RequireIdentifiers(const TableSchema& schema);

// How a record type maps onto its table. Rows map onto records by column position.
template <class T>
class RecordDescriptor {
public:
    RecordDescriptor(std::string_view table, std::vector<Column<T>> columns)
        : columns_(std::move(columns)) {
        schema_.name = table;
        for (const auto& column : columns_)
            schema_.columns.push_back(column.info);
        RequireIdentifiers(schema_);
    }

    const TableSchema& Schema() const { return schema_; }
    const std::vector<Column<T>>& Columns() const { return columns_; }

    std::vector<SqlValue> Values(const T& record) const {
        std::vector<SqlValue> values;
        values.reserve(columns_.size());
        for (const auto& column : columns_)
            values.push_back(column.get(record));
        return values;
    }

    // The reader's current row as a record; nothing (logged) when the row has fewer
    // columns than the record.
    std::optional<T> MapRow(const SqlReader& row) const {
        const int fields = row.FieldCount();
        if (fields < static_cast<int>(columns_.size())) {
            RejectShortRow(schema_.name, fields, columns_.size());
            return std::nullopt;
        }
        T record{};
        for (int i = 0; i < static_cast<int>(columns_.size()); ++i) {
            columns_[i].read(record, row, i);
        }
        return record;
    }

private:
    TableSchema schema_;
    std::vector<Column<T>> columns_;
};

// The empty base of every table record.
struct EntityBase {};

// A record that is a table: it derives from EntityBase and describes its columns.
template <class T>
concept TableRecord = std::derived_from<T, EntityBase> && requires {
    { T::Descriptor() } -> std::same_as<const RecordDescriptor<T>&>;
};

}  // namespace game
