#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/di/Container.h"
#include "engine/render/SdlWindowRenderer.h"
#include "engine/runtime/Clocks.h"
#include "engine/runtime/Runtime.h"
#include "engine/text/TextStyle.h"

namespace engine {

// The one place that builds a runtime with every engine service, always in
// this order:
//   1. the main-thread dispatcher and the task scheduler (first, so nothing
//      posted while the rest is set up is lost);
//   2. platform services: paths, build settings, device id, reachability,
//      intents, the random source, and the debug console when wanted; the
//      network (its thread starts with the first request);
//   3. player prefs;  4. assets;  5. dependency injection;  6. tweens;
//   7. audio;  8. ads (input is blocked while an ad's video covers the
//      screen);  9. input;  10. the interface's text and event system;
//   11. the scene renderer on a window, a software surface or nothing, and
//       with a window the SDL event pump.
// Frame phases run their handlers in install order, so this order is also
// the order within each phase.
class EngineHost {
public:
    enum class Display {
        Window,    // a window; headless, with a log line, when none can be made
        Software,  // an in-memory surface (screenshots)
        Headless,  // nothing drawn; draw calls are only counted
    };

    struct Options {
        Display display = Display::Window;
        WindowSettings window;
        Vec2 softwareSize = kReferenceResolution;           // pixels of the software surface
        std::unique_ptr<FrameClock> frameClock;             // steady clock when empty
        std::unique_ptr<LocalClock> localClock;             // system clock when empty
        std::optional<std::filesystem::path> dataFolder;    // detected when empty
        std::optional<std::filesystem::path> assetsFolder;  // detected when empty
        bool audio = true;                                  // false: the silent backend
        float adVideoSeconds = 5;
        // Doubles at the machine's edges, for tests: a fixed device id, fake
        // reachability, recorded intents, a random source seeded with
        // `randomSeed`, and prefs in memory.
        bool simulatedDevice = false;
        std::uint64_t randomSeed = 0;
        // With simulatedDevice: the prefs in the data folder's file all the same, as
        // the game keeps them (tests of what a restart or a crash leaves behind).
        bool prefsOnDisk = false;
        // Whether to add the debug console; empty: as the build settings' developer flag says.
        std::optional<bool> debugConsole;
        // False leaves the container to the caller (tests that bring their own).
        bool dependencyInjection = true;
        Installer projectInstaller;  // the application-wide bindings
        // The interface's default face; relative files are in the assets folder.
        FontFace defaultFont;
    };

    // Throws std::runtime_error when the data or assets folder cannot be found.
    explicit EngineHost(Options options);
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    Runtime& GetRuntime() { return *runtime_; }
    bool HasWindow() const { return window_ != nullptr; }
    // Null without a window.
    SdlWindowRenderer* Window() const { return window_; }

private:
    void InstallPlatform(const Options& options);
    std::unique_ptr<Renderer> MakeRenderer(const Options& options);

    std::unique_ptr<Runtime> runtime_;
    SdlWindowRenderer* window_ = nullptr;  // owned by the scene renderer
};

}  // namespace engine
