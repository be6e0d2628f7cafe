/*
 * Gets the game from a seed file to an open database in two separate steps. CopySeed clears
 * leftovers and writes the seed's bytes to the target, reporting failure as text. OpenChecked then
 * tries up to three databases on the same connection: the file as found, a new file at the same
 * path once the old one is moved aside, and one in memory. Whichever opens goes through the schema
 * migration, which fills a file that starts out empty.
 */
#include "game/persistence/DatabaseFile.h"

#include <exception>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "game/persistence/Migrations.h"

namespace game {
namespace {

// The suffix is appended to the file name without a separator, so "Quorel.db" and "-wal" give
// "Quorel.db-wal".
std::filesystem::path Companion(const std::filesystem::path& target, const char* suffix) {
    std::filesystem::path file = target;
    file += suffix;
    return file;
}

// The logs SQLite keeps beside the file: one left behind is replayed into the next
// file of that name.
constexpr const char* kLogs[] = {"-journal", "-wal"};
// The write-ahead log's index, rebuilt from the log when missing.
constexpr const char* kLogIndex = "-shm";

void RemoveInterruptedCopies(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code error;
    // With the error argument, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
    // Logs of a file that is gone belong to nothing the copy could continue.
    if (std::filesystem::exists(target, error))
        return;
    // Reached only when the target is absent. Beside an existing database the logs must stay,
    // since they can hold changes not yet in the main file.
    for (const char* log : kLogs)
        std::filesystem::remove(Companion(target, log), error);
    std::filesystem::remove(Companion(target, kLogIndex), error);
}

// Moves the file and its logs aside together: a log left behind would be replayed
// into the fresh file.
void SetAside(const std::filesystem::path& target) {
    std::error_code error;
    try {
        if (std::filesystem::exists(target, error)) {
            const auto aside = engine::SetFileAside(target, "corrupt");
            engine::Log::Warning("Database: the damaged file was kept as " + aside.string());
        }
        // The logs are looked for even when the main file is gone, because a log alone would still
        // be replayed into the next file.
        for (const char* log : kLogs) {
            if (std::filesystem::exists(Companion(target, log), error))
                engine::SetFileAside(Companion(target, log), "corrupt");
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Database: ") + e.what());
        // When moving aside fails, the damaged data is given up: freeing the name matters more
        // here, or the second open would meet the same file again.
        std::filesystem::remove(target, error);
        for (const char* log : kLogs)
            std::filesystem::remove(Companion(target, log), error);
    }
    std::filesystem::remove(Companion(target, kLogIndex), error);
}

bool OpenAndCheck(SqliteConnection& connection, const std::string& path) {
    if (connection.Open(path) && connection.QuickCheck())
        return true;
    // Also closes a file that opened but failed the check, so it is no longer held when SetAside
    // renames it and the connection can be opened again.
    connection.Close();
    return false;
}

}  // namespace

std::optional<std::string> DatabaseFile::CopySeed(const std::filesystem::path& seed,
                                                  const std::filesystem::path& target) {
    try {
        RemoveInterruptedCopies(target);
        const auto bytes = engine::ReadWholeFile(seed);
        if (!bytes)
            return "no file at " + seed.string();
        engine::WriteFileAtomically(target, *bytes);
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

bool DatabaseFile::OpenChecked(const std::shared_ptr<SqliteConnection>& connection,
                               const std::filesystem::path& target) {
    if (!OpenAndCheck(*connection, target.string())) {
        engine::Log::Error("Database: " + target.string() +
                           " cannot be used; building a fresh one from the seed schema");
        SetAside(target);
        if (!OpenAndCheck(*connection, target.string())) {
            engine::Log::Error(
                "Database: no file can be made; using a temporary in-memory database, "
                "progress will not be kept");
            if (!OpenAndCheck(*connection, ":memory:"))
                return false;
        }
    }
    // A schema failure is logged but still counts as success, so true means the database is open,
    // not that each table is there.
    if (!Migrations::EnsureSchema(connection)) {
        engine::Log::Error("Database: the schema could not be completed; some saves will fail");
    }
    return true;
}

}  // namespace game
