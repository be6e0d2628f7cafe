#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"
#include "game/persistence/SqliteConnection.h"

namespace engine {
class Paths;
class TaskScheduler;
}  // namespace engine

namespace game {

// Owns the game's one SQLite connection, to Quorel.db in the private data folder. On
// waking it starts CreateFile: the first run copies the seed out of the package folder,
// then the file is opened and checked (see DatabaseFile). The database is open one
// frame after the wake at the earliest; callers that can run earlier wait for
// IsDbInitialized. The connection closes when the application quits.
class Conn final : public engine::Component, public engine::Injectable {
public:
    bool IsDbInitialized() const { return connection_->IsOpen(); }
    // Shared with the ORM, which may outlive this component: at quit it is closed, not
    // freed, and later calls throw instead of touching freed memory.
    const std::shared_ptr<SqliteConnection>& Connection() const { return connection_; }
    // "URI=file:" and the database path, once CreateFile got that far.
    const std::string& ConnectionString() const { return connectionString_; }
    // Runs once the database is open, in the same frame, before anything that waits
    // for IsDbInitialized can see it (the journal finishes an unfinished step there).
    void OnOpened(std::function<void(const std::shared_ptr<SqliteConnection>&)> action);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;
    void OnApplicationQuit() override;

private:
    engine::Task<> CreateFile(engine::TaskScheduler& scheduler, std::filesystem::path target,
                              std::filesystem::path seed);

    std::string connectionString_;
    std::shared_ptr<SqliteConnection> connection_ = std::make_shared<SqliteConnection>();

    // Engine services.
    engine::Paths* paths_ = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
    std::vector<std::function<void(const std::shared_ptr<SqliteConnection>&)>> onOpened_;
};

}  // namespace game
