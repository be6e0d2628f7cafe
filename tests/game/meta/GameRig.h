#pragma once

#include <string>

#include "engine/di/Container.h"
#include "engine/di/DependencyInjection.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Scene.h"
#include "game/app/GameScenes.h"
#include "game/app/GlobalInstaller.h"
#include "game/core/GameMode.h"
#include "game/core/OfflineGameMode.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/ZubManager.h"
#include "game/persistence/QuorelContext.h"
#include "game/persistence/SudokuLevelRepository.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game::testing {

// The game as it runs, headless: the application-wide container of the game,
// its scenes and templates, the real database and content, booted into an
// empty scene and waited for until the database, the wallets and the content
// the scenes read are ready.
class GameRig {
public:
    CoreTestRuntime core;
    engine::testing::TestRuntime& test = core.test;
    engine::Runtime& runtime = core.runtime;

    GameRig() : GameRig(engine::testing::TestRuntime::Options{}) {}
    explicit GameRig(const engine::testing::TestRuntime::Options& device) : core(device) {
        // The simulated ad network, as a build with its keys would reach it.
        engine::AppInfo& settings = core.App();
        settings.adApplicationKey = "key";
        settings.adZones = {{"rewarded", "zone-1"},
                            {"rewarded-preload", "zone-2"},
                            {"between-levels", "zone-3"},
                            {"second-pacing", "zone-4"}};
        engine::DependencyInjection::Install(runtime, &GlobalInstaller::InstallBindings);
        RegisterGameScenes(runtime);
        runtime.RegisterScene("Empty", [](engine::Scene&) {});
        runtime.Boot("Empty");
        container_ = &engine::DependencyInjection::Of(runtime)->Project().GetContainer();
        // The Sudoku boards are read on a worker: readiness keeps pace with the wall.
        ready_ = test.RunUntilReal([this] {
            return Resolve<QuorelContext>().IsDbInitialized() && Resolve<ZubManager>().IsLoaded() &&
                   Resolve<SudokuLevelRepository>().IsLoaded() &&
                   Resolve<LevelOrderNumber>().Orders().has_value();
        });
    }

    bool Ready() const { return ready_; }
    template <class T>
    T& Resolve() {
        return container_->Resolve<T>();
    }
    template <class T>
    T* Find(bool includeInactive = true) const {
        return runtime.FindObjectOfType<T>(includeInactive);
    }
    // Loads a scene at the end of the next frame and lets it start.
    void Load(const std::string& scene, int frames = 3) {
        runtime.LoadScene(scene);
        test.StepFrames(frames);
    }
    std::string ActiveScene() const { return runtime.ActiveScene()->Name(); }

private:
    engine::Container* container_ = nullptr;
    bool ready_ = false;
};

}  // namespace game::testing
