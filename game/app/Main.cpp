// The game's entry point: builds the engine with a window, joins the game's
// framework to it, registers the scenes and runs frames until the player quits.
//
//   quorel [--frames N] [--headless] [--frame-log FILE]
//
// --frames stops after N frames, for smoke tests and screenshots; --headless
// runs without a window; --frame-log writes a line for every frame shown (see
// engine/scene_view/FrameTimeLog.h), for measuring.

#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "engine/di/DependencyInjection.h"
#include "engine/host/EngineHost.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene_view/FrameTimeLog.h"
#include "engine/scene_view/SceneRenderer.h"
#include "game/app/GameScenes.h"
#include "game/app/GlobalInstaller.h"
#include "game/core/ESceneNames.h"
#include "game/core/GameRuntime.h"

namespace {

constexpr int kFrameRate = 60;
constexpr const char* kWindowTitle = "Quorel";

volatile std::sig_atomic_t quitSignal = 0;

void OnSignal(int) {
    quitSignal = 1;
}

struct Arguments {
    long long frames = 0;
    bool headless = false;
    std::string frameLog;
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
        } else if (arg == "--headless") {
            args.headless = true;
        } else if (arg == "--frame-log" && i + 1 < argc) {
            args.frameLog = argv[++i];
        } else {
            args.valid = false;
        }
    }
    return args;
}

engine::EngineHost::Options HostOptions(const Arguments& args) {
    engine::EngineHost::Options options;
    options.display =
        args.headless ? engine::EngineHost::Display::Headless : engine::EngineHost::Display::Window;
    options.window.title = kWindowTitle;
    options.audio = !args.headless;
    options.projectInstaller = &game::GlobalInstaller::InstallBindings;
    options.defaultFont = {"fonts/NotoSansArabic-Regular.ttf", {"fonts/NotoSans-Regular.ttf"}};
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = engine::FrameTimeLog::Clock::now();
    const Arguments args = Parse(argc, argv);
    if (!args.valid) {
        engine::Log::Error("usage: quorel [--frames N] [--headless] [--frame-log FILE]");
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::unique_ptr<engine::EngineHost> host;
    try {
        host = std::make_unique<engine::EngineHost>(HostOptions(args));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("quorel: ") + e.what());
        return 1;
    }
    engine::Runtime& runtime = host->GetRuntime();
    game::GameRuntime::Install(runtime);
    // The application-wide container is built now, so its eager objects exist before the first
    // scene.
    engine::DependencyInjection::Of(runtime)->Project();

    game::RegisterGameScenes(runtime);
    runtime.AddPhaseHandler(engine::FramePhase::PlatformEvents, [&runtime] {
        if (quitSignal)
            runtime.Quit();
    });
    std::shared_ptr<engine::FrameTimeLog> frameLog;
    if (!args.frameLog.empty()) {
        frameLog = engine::FrameTimeLog::Install(
            runtime, runtime.Services().Get<engine::SceneRenderer>(), args.frameLog, started);
    }
    runtime.SetTargetFrameRate(kFrameRate);
    runtime.Boot(std::string(game::SCENE_NAMES::SPLASHSCREEN));
    const long long ran = runtime.Run(args.frames);
    engine::Log::Info("quorel: ran " + std::to_string(ran) + " frames");
    return 0;
}
