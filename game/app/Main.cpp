// The game's entry point: builds the runtime, registers the scenes and runs
// frames until the player quits.
//
//   quorel [--frames N]
//
// --frames stops after N frames, for smoke tests and screenshots.

#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "engine/assets/AssetsInstaller.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlatformServices.h"
#include "engine/prefs/PlayerPrefsInstaller.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/GameRuntime.h"
#include "game/app/GlobalInstaller.h"

namespace {

volatile std::sig_atomic_t quitSignal = 0;

void OnSignal(int) { quitSignal = 1; }

struct Arguments {
    long long frames = 0;
    bool valid = true;
};

Arguments Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            args.frames = std::strtoll(argv[++i], &end, 10);
            args.valid = args.valid && end != nullptr && *end == '\0' && args.frames >= 0;
        } else {
            args.valid = false;
        }
    }
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = Parse(argc, argv);
    if (!args.valid) {
        engine::Log::Error("usage: quorel [--frames N]");
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Runtime runtime;
    // The dispatcher first, so nothing posted while the rest is set up is lost.
    engine::MainThreadDispatcher::Install(runtime);
    engine::TaskScheduler::Install(runtime);
    try {
        engine::InstallPlatformServices(runtime.Services());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("quorel: ") + e.what());
        return 1;
    }
    engine::InstallPlayerPrefs(runtime);
    engine::InstallAssets(runtime, runtime.Services().Get<engine::Paths>());
    // The developer console (and its commands) only in a developer build.
    if (runtime.Services().Get<engine::AppInfo>().developer) {
        engine::InstallDebugConsole(runtime.Services());
    }
    game::GameRuntime::Install(runtime);
    game::GlobalInstaller::Install(runtime);

    runtime.RegisterScene("SplashScreen", [](engine::Scene&) {});
    runtime.AddPhaseHandler(engine::FramePhase::PlatformEvents, [&runtime] {
        if (quitSignal) runtime.Quit();
    });
    runtime.SetTargetFrameRate(60);
    runtime.Boot("SplashScreen");
    const long long ran = runtime.Run(args.frames);
    engine::Log::Info("quorel: ran " + std::to_string(ran) + " frames");
    return 0;
}
