#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetsInstaller.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Paths.h"
#include "game/core/GameRuntime.h"
#include "game/core/Mechanism.h"
#include "game/core/PreviousPlayTime.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

// A test runtime joined to the core framework, with a fresh event bus and
// previous-play record. A test that needs its own assets writes them into
// `package` and calls InstallAssets.
struct CoreTestRuntime {
    engine::testing::TestRuntime test;
    engine::Runtime& runtime = test.runtime();
    std::filesystem::path package = test.dataFolder() / "package";

    CoreTestRuntime() : CoreTestRuntime(engine::testing::TestRuntime::Options{}) {}
    explicit CoreTestRuntime(const engine::testing::TestRuntime::Options& options) : test(options) {
        GameRuntime::Install(runtime);
    }

    engine::AppInfo& App() { return runtime.Services().Get<engine::AppInfo>(); }

    void WritePackageFile(const std::string& path, std::string_view content) {
        const auto file = package / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    // Replaces the shipped catalogue and resources with those of `package`.
    void InstallAssets() {
        std::filesystem::create_directories(package / "catalog");
        engine::InstallAssets(runtime, engine::Paths(test.dataFolder(), package));
    }
};

}  // namespace game::testing
