#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/runtime/Scene.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/QuorelContext.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game::testing {

// The core test runtime with the real database: the shipped seed copied into
// the data folder (with legacy preference rows written into it before the game
// opens it), the database services in a project container, and the bindings
// under test after them.
class EconomyTestRuntime {
public:
    CoreTestRuntime core;
    engine::testing::TestRuntime& test = core.test;
    engine::Runtime& runtime = core.runtime;

    // Rows of the legacy preference table, written into the database file; a
    // missing value stores NULL. Before Install.
    void SeedPrefsRows(
        const std::vector<std::pair<std::string, std::optional<std::string>>>& rows) {
        for (const auto& [key, value] : rows)
            Exec("INSERT OR REPLACE INTO PrefsDAO (Key, Value) VALUES (?, ?)", key, value);
    }
    // Progression counters, written the same way.
    void SeedCounters(const std::vector<std::pair<std::string, int>>& rows) {
        for (const auto& [key, value] : rows) {
            Exec("INSERT OR REPLACE INTO ProgressionDAO (Key, Progress) VALUES (?, ?)", key,
                 std::to_string(value));
        }
    }

    // Any statements, run on the database file the same way.
    void SeedSql(const std::string& statements) {
        sqlite3* db = OpenDatabase();
        char* error = nullptr;
        const int rc = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error);
        const std::string message = error != nullptr ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        if (rc != SQLITE_OK)
            throw std::runtime_error(message);
    }

    // Builds the project container (database services, then `bindings`) and
    // boots an empty scene.
    void Install(const std::function<void(engine::Container&)>& bindings) {
        engine::DependencyInjection::Install(runtime, [bindings](engine::Container& container) {
            BindDatabaseServices(container);
            if (bindings)
                bindings(container);
        });
        runtime.RegisterScene("Empty", [](engine::Scene&) {});
        container_ = &engine::DependencyInjection::Of(runtime)->Project().GetContainer();
        runtime.Boot("Empty");
    }

    engine::Container& Container() { return *container_; }
    bool WaitForDb() {
        auto& context = container_->Resolve<QuorelContext>();
        return test.RunUntil([&context] { return context.IsDbInitialized(); });
    }

private:
    sqlite3* OpenDatabase() {
        const auto file = test.dataFolder() / "Quorel.db";
        if (!std::filesystem::exists(file))
            std::filesystem::copy_file(test.paths().PackageFolder() / "Quorel.db", file);
        sqlite3* db = nullptr;
        if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot open the test database");
        return db;
    }

    void Exec(const char* sql, const std::string& key, const std::optional<std::string>& value) {
        sqlite3* db = OpenDatabase();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (value)
            sqlite3_bind_text(statement, 2, value->c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(statement, 2);
        const int rc = sqlite3_step(statement);
        sqlite3_finalize(statement);
        const std::string error = sqlite3_errmsg(db);
        sqlite3_close(db);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(error);
    }

    engine::Container* container_ = nullptr;
};

}  // namespace game::testing
