/*
 * Prepares the database file at startup and opens it. Awake starts CreateFile, which copies the
 * packaged seed to the data folder when no file is there yet, opens the connection and passes it
 * to the actions registered through OnOpened. Those actions run once, in the order they were
 * registered, so register them before the open.
 */
#include "game/persistence/Conn.h"

#include <system_error>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/Configs.h"
#include "game/persistence/DatabaseFile.h"

namespace game {
namespace {
std::string FileName() {
    return std::string(Configs::DB_NAME) + ".db";
}
}  // namespace

void Conn::Inject(engine::Resolver& resolver) {
    paths_ = &resolver.Resolve<engine::Paths>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void Conn::OnOpened(std::function<void(const std::shared_ptr<SqliteConnection>&)> action) {
    onOpened_.push_back(std::move(action));
}

void Conn::Awake() {
    CreateFile(*scheduler_, paths_->DataFolder() / FileName(), paths_->PackageFolder() / FileName())
        .BindTo(engine::Ref<engine::Object>(this))
        .Forget();
}

void Conn::OnApplicationQuit() {
    connection_->Close();
}

// The paths are taken by value because the caller's temporaries are gone once the coroutine
// resumes in a later frame.
engine::Task<> Conn::CreateFile(engine::TaskScheduler& scheduler, std::filesystem::path target,
                                std::filesystem::path seed) {
    std::error_code error;
    // With an error code exists does not throw; a failed check returns false and leads to the
    // copy.
    if (std::filesystem::exists(target, error)) {
        // Both branches wait a frame, so the open never happens inside Awake and others still have
        // time to call OnOpened.
        co_await scheduler.NextFrame();
    } else {
        engine::Log::Info("Copying DB from: " + seed.string());
        // The package is read in a later frame, as it is on a phone.
        co_await scheduler.NextFrame();
        // A failed copy does not end the start: OpenChecked below still runs on the target.
        if (const auto failure = DatabaseFile::CopySeed(seed, target)) {
            engine::Log::Error("Failed to load DB from StreamingAssets: " + *failure);
            engine::Log::Warning("Database: building " + target.string() +
                                 " from the seed schema instead");
        } else {
            engine::Log::Info("DB copied to: " + target.string());
        }
    }
    // This text is for the log here; the open uses target itself.
    connectionString_ = "URI=file:" + target.string();
    engine::Log::Info("Database path: " + connectionString_);
    // When the open fails no action is called, so code waiting on OnOpened hears nothing.
    if (DatabaseFile::OpenChecked(connection_, target)) {
        engine::Log::Info("DATABASE: Establishing connection to:\n" + connectionString_ + "\n\n\n");
        for (const auto& action : onOpened_)
            action(connection_);
    }
}

}  // namespace game
