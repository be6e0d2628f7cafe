#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/persistence/SqliteConnection.h"

namespace game {

// The game's database file: the first-run copy of the seed and a checked open that
// mends what it finds, so the game always gets a usable database.
class DatabaseFile {
public:
    // Copies the seed over target through a temporary file and a rename, so a crash
    // mid-copy leaves no target at all. Temporary files of an earlier, interrupted copy
    // are removed first, and so are the logs of a target that is gone. The error text
    // when it failed.
    static std::optional<std::string> CopySeed(const std::filesystem::path& seed,
                                               const std::filesystem::path& target);

    // Opens target and checks it. A file SQLite cannot use (truncated, corrupt, not a
    // database) is kept beside it as "<name>.corrupt-<n>" and a fresh one is built in its
    // place; missing tables, columns and counters are added. When no file can be made at
    // all, a private in-memory database serves so the game can still start. Every repair
    // is logged. False only when not even that could be opened.
    static bool OpenChecked(const std::shared_ptr<SqliteConnection>& connection,
                            const std::filesystem::path& target);
};

}  // namespace game
