#pragma once

#include <filesystem>
#include <vector>

#include "game/persistence/RecordDescriptor.h"
#include "game/persistence/SqliteConnection.h"
#include "game/persistence/TableRecords.h"

namespace game {

// The seed database: the six tables and one row per progression counter. The seed
// builder (tools/seed_db) writes the file the game ships; the game itself uses the same
// schema and rows to mend a database that lacks them.
class Migrations {
public:
    // The tables in the order the seed creates them.
    static const std::vector<const TableSchema*>& Tables();
    // One row per counter key, all 0 except PlayingOffline and OfflineSudokuLevel at 1.
    static const std::vector<ProgressionDAO>& SeedCounters();

    // Builds a fresh seed database in a temporary file beside path and renames it over
    // path. False (logged) when any step failed; path is then left as it was.
    static bool Migrate(const std::filesystem::path& path);

    static bool CreateTables(SqliteConnection& connection);
    static bool SeedProgression(SqliteConnection& connection);

    // On an open database: creates the tables it lacks, adds columns its tables lack and
    // inserts the counter rows it lacks with their seed values, each logged. False when
    // a table or a counter could not be added.
    static bool EnsureSchema(const std::shared_ptr<SqliteConnection>& connection);
};

}  // namespace game
