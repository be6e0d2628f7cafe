// The database file as the game opens it at start.
#include <memory>

#include "fuzz/FuzzFolder.h"
#include "game/persistence/DatabaseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static quorel::fuzz::FuzzFolder folder;
    const auto file = folder.Fresh() / "Quorel.db";
    quorel::fuzz::Write(file, quorel::fuzz::Text(data, size));
    auto connection = std::make_shared<game::SqliteConnection>();
    (void)game::DatabaseFile::OpenChecked(connection, file);
    return 0;
}
