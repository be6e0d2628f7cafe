#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/SqliteConnection.h"
#include "game/persistence/VexaLite.h"
#include "tests/support/TempFolder.h"

namespace game::testing {

// The create texts of the six tables, in seed order, exactly as the game writes them.
const std::vector<std::string>& ExpectedCreateTexts();

using engine::testing::TempFolder;

// The seed database the game ships.
std::filesystem::path ShippedSeed();

// Rows of a query through a separate, plain sqlite3 connection, every value as text
// ("NULL" for NULL), so checks do not rely on the code under test.
std::vector<std::vector<std::string>> RawRows(const std::filesystem::path& file,
                                              const std::string& sql);
void RawExec(const std::filesystem::path& file, const std::string& sql);

// A copy of the shipped seed in a temp folder, opened the way the game opens it.
class GameDatabase {
public:
    GameDatabase();
    const std::filesystem::path& File() const { return file_; }
    // Closes and opens the file again, as a restart does.
    void Reopen();

    std::shared_ptr<SqliteConnection> connection = std::make_shared<SqliteConnection>();
    VexaLite orm{connection};

private:
    TempFolder folder_;
    std::filesystem::path file_;
};

}  // namespace game::testing
