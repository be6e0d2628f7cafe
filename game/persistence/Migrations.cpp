/*
 * Builds a seed database from scratch or mends an open one, both from the same table list and
 * counter rows. Migrate creates everything in a temporary file and renames it into place only when
 * each step has succeeded. EnsureSchema compares what the database holds with the two lists and
 * adds only what is absent, so existing counters keep their progress.
 */
#include "game/persistence/Migrations.h"

#include <algorithm>
#include <system_error>

#include "engine/platform/Log.h"
#include "game/core/Progression.h"
#include "game/persistence/VexaLite.h"
#include "game/persistence/VexaQueryBuilder.h"

namespace game {
namespace {

ProgressionDAO Counter(std::string_view key, int progress = 0) {
    ProgressionDAO row;
    row.Key = std::string(key);
    row.Progress = progress;
    return row;
}

// A left-over journal would be replayed into whatever file takes this name next.
void RemoveDatabaseFiles(const std::filesystem::path& path) {
    // Using the error code overload means a file that does not exist, or cannot be removed, raises
    // no exception.
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::path file = path;
        // Appends to the name itself without a separator: "x.db" becomes "x.db-wal".
        file += suffix;
        std::filesystem::remove(file, ignored);
    }
}

bool InsertCounters(SqliteConnection& connection, const std::vector<ProgressionDAO>& counters,
                    bool orReplace) {
    const auto& descriptor = ProgressionDAO::Descriptor();
    // All rows go into a single instruction, so the one result tells whether the whole set went
    // in.
    std::vector<std::vector<SqlValue>> rows;
    for (const auto& row : counters)
        rows.push_back(descriptor.Values(row));
    return connection
        .Execute(
            VexaQueryBuilder::InsertCollectionInstruction(descriptor.Schema(), rows, orReplace))
        .succeeded;
}

std::string Join(const std::vector<std::string_view>& names) {
    std::string text;
    // The separator goes before each name but the first: "a" and "b" give "a, b".
    for (const auto name : names)
        text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

}  // namespace

const std::vector<const TableSchema*>& Migrations::Tables() {
    // Built once, on the first call. It holds pointers, so the schemas must live as long as the
    // program uses this list. A table added here is created in new databases and, through
    // EnsureSchema, in existing ones.
    static const std::vector<const TableSchema*> tables = {
        &PrefsDAO::Descriptor().Schema(),       &AvatarShopDAO::Descriptor().Schema(),
        &ProgressionDAO::Descriptor().Schema(), &QuestDAO::Descriptor().Schema(),
        &ExtraWordDAO::Descriptor().Schema(),   &GloryHallDAO::Descriptor().Schema()};
    return tables;
}

const std::vector<ProgressionDAO>& Migrations::SeedCounters() {
    using P = Progression;
    // A counter added here also reaches databases already in use, because EnsureSchema inserts the
    // keys they lack. A changed start value does not, since rows that are present are left alone.
    static const std::vector<ProgressionDAO> rows = {
        Counter(P::PLAYING_OFFLINE, 1),
        Counter(P::PLAYING_ONLINE),
        Counter(P::ONLINE_BOX_GOTTEN),
        Counter(P::INVITATION_DONE),
        Counter(P::ARENA_1_WIN),
        Counter(P::ARENA_1_LOSE),
        Counter(P::ARENA_1_DONE),
        Counter(P::ARENA_2_WIN),
        Counter(P::ARENA_2_LOSE),
        Counter(P::ARENA_2_DONE),
        Counter(P::ARENA_3_WIN),
        Counter(P::ARENA_3_LOSE),
        Counter(P::ARENA_3_DONE),
        Counter(P::EXTRA_WORD_FOUND),
        Counter(P::DAILY_PLAYING_OFFLINE),
        Counter(P::DAILY_PLAYING_ONLINE),
        Counter(P::DAILY_ONLINE_BOX_GOTTEN),
        Counter(P::DAILY_INVITATION_DONE),
        Counter(P::DAILY_ARENA_1_WIN),
        Counter(P::DAILY_ARENA_1_LOSE),
        Counter(P::DAILY_ARENA_1_DONE),
        Counter(P::DAILY_ARENA_2_WIN),
        Counter(P::DAILY_ARENA_2_LOSE),
        Counter(P::DAILY_ARENA_2_DONE),
        Counter(P::DAILY_ARENA_3_WIN),
        Counter(P::DAILY_ARENA_3_LOSE),
        Counter(P::DAILY_ARENA_3_DONE),
        Counter(P::DAILY_EXTRA_WORD_FOUND),
        Counter(P::EXTRA_WORD_PRIZE_GOTTEN),
        Counter(P::DAILY_EXTRA_WORD_PRIZE_GOTTEN),
        Counter(P::OFFLINE_SUDOKU_LEVEL, 1),
    };
    return rows;
}

bool Migrations::CreateTables(SqliteConnection& connection) {
    // The result is gathered with "&=", which always evaluates its right side, so one failure
    // makes the result false without stopping the loop.
    bool succeeded = true;
    for (const TableSchema* table : Tables()) {
        // A failure is logged by the connection; the other tables still get made.
        succeeded &=
            connection.Execute({VexaQueryBuilder::CreateInstruction(*table), {}}).succeeded;
    }
    return succeeded;
}

bool Migrations::SeedProgression(SqliteConnection& connection) {
    return InsertCounters(connection, SeedCounters(), true);
}

bool Migrations::Migrate(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // For "seed.db" this is "seed.db.tmp" in the same folder, so the rename does not have to cross
    // file systems.
    temporary += ".tmp";
    // Leftovers of an interrupted run would otherwise be opened as the new database.
    RemoveDatabaseFiles(temporary);
    engine::Log::Info("Migrations: building " + path.string());
    bool succeeded = false;
    {
        // The connection lives only in this block, so it is gone before the file is renamed. The
        // chain stops at the first failure: without an open file no table is tried, and without
        // all tables no counter.
        SqliteConnection connection;
        succeeded = connection.Open(temporary.string()) && CreateTables(connection) &&
                    SeedProgression(connection);
    }
    std::error_code error;
    if (succeeded)
        std::filesystem::rename(temporary, path, error);
    // The rename is tried only after a successful build, so error can be set only then. In both
    // cases of failure the temporary files are removed and path keeps its former content.
    if (!succeeded || error) {
        if (error)
            engine::Log::Error("Migrations: cannot replace " + path.string() + ": " +
                               error.message());
        RemoveDatabaseFiles(temporary);
        return false;
    }
    return true;
}

bool Migrations::EnsureSchema(const std::shared_ptr<SqliteConnection>& connection) {
    VexaLite orm(connection);
    // Read once, before the loop creates anything. A table missing from this list is created with
    // all its columns, so only those already present go through AlterAdd.
    const std::vector<std::string> present = orm.GetTableNames();
    bool succeeded = true;
    std::vector<std::string_view> created;
    for (const TableSchema* table : Tables()) {
        if (std::find(present.begin(), present.end(), table->name) == present.end()) {
            created.push_back(table->name);
            succeeded &=
                connection->Execute({VexaQueryBuilder::CreateInstruction(*table), {}}).succeeded;
        } else if (orm.AlterAdd(*table)) {
            engine::Log::Warning("Database: added the missing columns of " +
                                 std::string(table->name));
        }
    }
    if (!created.empty())
        engine::Log::Warning("Database: created the missing tables " + Join(created));

    // Read after the tables are in place. If the counter table was only just created, no rows come
    // back and all 31 seed counters count as missing.
    const std::vector<ProgressionDAO> rows = orm.ReadAll<ProgressionDAO>();
    std::vector<ProgressionDAO> missing;
    for (const auto& seed : SeedCounters()) {
        // Only the key is compared, so a counter with any progress counts as present.
        const bool found = std::any_of(rows.begin(), rows.end(), [&](const ProgressionDAO& row) {
            return row.Key == seed.Key;
        });
        if (!found)
            missing.push_back(seed);
    }
    if (!missing.empty()) {
        engine::Log::Warning("Database: added " + std::to_string(missing.size()) +
                             " missing counters with their seed values");
        // No replacing here, unlike in SeedProgression: the rows are known to be absent, and
        // existing ones must keep their values.
        succeeded &= InsertCounters(*connection, missing, false);
    }
    return succeeded;
}

}  // namespace game
