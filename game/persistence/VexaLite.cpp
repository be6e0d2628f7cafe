/*
 * Adds missing columns, lists and looks up tables, and reads single integers for the header's
 * templates. AlterAdd reads the table's present columns first and builds its script from the
 * difference. These statements take their table name from a schema or bind it as a value, so they
 * do not go through the check for refused names.
 */
#include "game/persistence/VexaLite.h"

#include <stdexcept>

#include "engine/platform/Log.h"

namespace game {

void VexaLite::LogRefused(const std::exception& e) {
    engine::Log::Error(std::string("SQL not run: ") + e.what());
}

std::optional<int> VexaLite::FirstInt(std::optional<SqlReader> reader) {
    if (!reader || !reader->Read() || reader->FieldCount() < 1 || reader->IsNull(0)) {
        return std::nullopt;
    }
    return reader->GetInt32(0);
}

bool VexaLite::AlterAdd(const TableSchema& table) {
    std::vector<std::string> present;
    // The reader ends with this block, before the script alters the table. A missing table gives
    // no rows, so every column counts as lacking and the ALTER then fails.
    if (auto reader = connection_->ExecuteReader(VexaQueryBuilder::TableInfo(table))) {
        // table_info rows: cid, name, type, notnull, dflt_value, pk
        while (reader->Read()) {
            if (reader->FieldCount() >= 2)
                present.push_back(reader->GetString(1));
        }
    }
    const std::string script = VexaQueryBuilder::AlterAddColumn(table, present);
    if (script.empty())
        return false;
    // ALTER changes no rows, so success is the script's, not a row count.
    return connection_->Execute({script, {}}).succeeded;
}

std::vector<std::string> VexaLite::GetTableNames() {
    std::vector<std::string> names;
    if (auto reader = connection_->ExecuteReader(VexaQueryBuilder::ListOfTables())) {
        while (reader->Read())
            names.push_back(reader->GetString(0));
    }
    return names;
}

bool VexaLite::HasTableNamed(std::string_view name) {
    auto reader = connection_->ExecuteReader(VexaQueryBuilder::TableExist(name));
    return reader && reader->Read();
}

}  // namespace game
