// The game's entry point: builds the runtime, registers the scenes and runs
// frames until the player quits.
//
//   quorel [--frames N]
//
// --frames stops after N frames, for smoke tests and screenshots.

#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"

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
