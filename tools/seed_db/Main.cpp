// Writes the seed database: the six tables and the progression counters.
//
//   seed_db OUTPUT
//
// The file the game ships is assets/Quorel.db; it is never edited by hand.

#include <filesystem>

#include "engine/platform/Log.h"
#include "game/persistence/Migrations.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        engine::Log::Error("usage: seed_db OUTPUT");
        return 2;
    }
    return game::Migrations::Migrate(std::filesystem::path(argv[1])) ? 0 : 1;
}
