#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Container.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game::testing {

// What a run of the game leaves behind: the files of the data folder and the player
// prefs, so that a test can start the game again on them.
struct SavedData {
    std::map<std::string, std::string> files;  // file name -> bytes
    engine::PlayerPrefs::Values prefs;
};

// Content assets by key, each a JSON text; they replace the shipped catalogue.
using Content = std::map<std::string, std::string>;

// One headless run of the game: the database services and the given bindings in an
// application-wide container, over a data folder that starts with `saved`. The
// database opens one frame after the start, as in the game.
class RepositoryRun {
public:
    explicit RepositoryRun(const engine::Installer& bindings, const Content& content = {},
                           const SavedData& saved = {});
    ~RepositoryRun();

    engine::testing::TestRuntime& test() { return core_.test; }
    engine::Container& container() { return *container_; }
    std::filesystem::path DataFile(const std::string& name) const;
    std::optional<std::string> ReadDataFile(const std::string& name) const;

    // Ends the run the way the process does: the container's objects go, and with them
    // every write still pending. What is left is returned.
    SavedData Stop();

private:
    CoreTestRuntime core_;
    engine::GameObject* root_ = nullptr;
    std::unique_ptr<engine::Container> container_;
};

// A copy of the shipped seed database with these statements run on it, as an older
// installation left it.
SavedData WithDatabase(const std::string& statements);
// Runs statements on the database a run left behind.
void ExecuteOn(SavedData& saved, const std::string& statements);

}  // namespace game::testing
