/*
 * Builds a runtime and installs every engine service on it from the constructor, in one fixed
 * sequence. Later steps look up what earlier ones registered, such as the paths from
 * InstallPlatform, so a step moved up may find its service absent. The options are consumed on the
 * way: the clocks move into the runtime, the project installer into dependency injection.
 * MakeRenderer chooses the renderer and records a window in window_, and that pointer then decides
 * whether the event pump, the idle waiter and the wake handler are set.
 */
#include "engine/host/EngineHost.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetsInstaller.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/DependencyInjection.h"
#include "engine/input/InputSystem.h"
#include "engine/net/NetService.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/HeapTuning.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PlayerPrefsInstaller.h"
#include "engine/render/HeadlessRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene_view/SceneRenderer.h"
#include "engine/scene_view/SdlPlatformPump.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTextService.h"

namespace engine {
namespace {

// Takes the options by mutable reference because the clocks are unique pointers that have to be
// moved out. Both are empty in the host's options once the runtime exists.
Runtime::Options RuntimeOptions(EngineHost::Options& options) {
    Runtime::Options runtime;
    runtime.frameClock = std::move(options.frameClock);
    runtime.localClock = std::move(options.localClock);
    return runtime;
}

// Works on its own copy of the face. With assets in "/app/assets", "fonts/a.ttf" becomes
// "/app/assets/fonts/a.ttf"; absolute names stay as they are. An empty name stays empty, where
// joining it would yield the folder itself.
FontFace Resolve(FontFace face, const std::filesystem::path& assets) {
    const auto resolve = [&](std::string& file) {
        if (!file.empty() && std::filesystem::path(file).is_relative())
            file = (assets / file).string();
    };
    resolve(face.file);
    for (std::string& fallback : face.fallbacks)
        resolve(fallback);
    return face;
}

}  // namespace

EngineHost::EngineHost(Options options)
    : runtime_(std::make_unique<Runtime>(RuntimeOptions(options))) {
    GiveLargeBlocksBackWhenFreed();
    Runtime& runtime = *runtime_;
    // What the old scene held is freed by now; the next one is still to draw.
    runtime.AddSceneUnloadedHook([](Scene&) { GiveFreeHeapBack(); });
    MainThreadDispatcher::Install(runtime);
    TaskScheduler::Install(runtime);

    InstallPlatform(options);
    net::NetService::Install(runtime);
    const Paths& paths = runtime.Services().Get<Paths>();
    // Memory-only prefs need both conditions: on a real device prefsOnDisk makes no difference.
    if (options.simulatedDevice && !options.prefsOnDisk) {
        InstallPlayerPrefs(runtime, std::make_shared<PlayerPrefs>());
    } else {
        InstallPlayerPrefs(runtime);
    }
    InstallAssets(runtime, paths);
    if (options.dependencyInjection)
        DependencyInjection::Install(runtime, std::move(options.projectInstaller));
    TweenManager::Install(runtime);
    AudioSystem::Install(runtime, options.audio);
    SimulatedAdNetwork& ads = SimulatedAdNetwork::Install(runtime, options.adVideoSeconds);

    // The ad's video covers the screen: the game beneath takes no input
    // meanwhile. Only the video's start and end change the block.
    runtime.AddPhaseHandler(FramePhase::Input, [&runtime, &ads, showing = false]() mutable {
        // `showing` lives in the handler between frames, so SetBlocked is called on a change only
        // and a block set by other code is not overwritten every frame.
        if ((ads.CurrentVideo() != nullptr) == showing)
            return;
        showing = !showing;
        // Looked up here, not captured, since the input system is installed after this handler.
        // Being registered earlier also makes this run before the queue is applied, so the block
        // already covers that frame's events.
        runtime.Services().Get<InputSystem>().SetBlocked(showing);
    });
    InputSystem& input = InputSystem::Install(runtime);
    UiTextService::Install(runtime, Resolve(options.defaultFont, paths.PackageFolder()));
    EventSystem::Install(runtime);
    SceneRenderer& scene = SceneRenderer::Install(runtime, MakeRenderer(options));
    if (auto* sdl = dynamic_cast<SdlRenderer*>(&scene.GetRenderer())) {
        // The scheduler is registered first, so it outlives the renderer.
        const BackgroundWork onWorker = runtime.Services().Get<TaskScheduler>().Workers();
        sdl->SetBackgroundWork(onWorker);
        scene.GetTextRenderer().SetBackgroundWork(onWorker);
    }
    // An animator holding a pose needs no frames until its next event.
    runtime.AddIdleQuery([&runtime] {
        // Stays infinite when no animator is enabled, which asks for no frame at all.
        double soonest = std::numeric_limits<double>::infinity();
        for (const Animator* animator : runtime.EnabledOfKind<Animator>())
            soonest = std::min(soonest, animator->SecondsUntilNextChange());
        // Animators count in scaled time: a change 0.5 s away at scale 2 is due in 0.25 real
        // seconds. At scale 0 it never comes, and the division is avoided.
        const double scale = runtime.Time().timeScale;
        return scale > 0 ? soonest / scale : std::numeric_limits<double>::infinity();
    });
    // MakeRenderer set window_ while the scene renderer was being installed, so this test has to
    // stay below that step.
    if (window_ != nullptr) {
        SdlPlatformPump& pump = SdlPlatformPump::Install(runtime, *window_, input, scene);
        // Idle, the loop waits for the window's events, and for posts from other threads.
        runtime.SetIdleWaiter(&SdlPlatformPump::WaitForEvent);
        runtime.Services().Get<MainThreadDispatcher>().SetWakeHandler(pump.Waker());
    }
}

EngineHost::~EngineHost() = default;

void EngineHost::InstallPlatform(const Options& options) {
    ServiceRegistry& services = runtime_->Services();
    const Paths::Overrides overrides{options.dataFolder, options.assetsFolder};
    if (!options.simulatedDevice) {
        InstallPlatformServices(services, overrides);
    } else {
        // With both folders given, the paths are built from them without detection; if either is
        // absent, Detect gets whatever override there is.
        const Paths& paths =
            options.dataFolder && options.assetsFolder
                ? services.Add(std::make_shared<Paths>(*options.dataFolder, *options.assetsFolder))
                : services.Add(std::make_shared<Paths>(Paths::Detect(overrides)));
        auto appInfo = std::make_shared<AppInfo>();
        // The object is assigned only after a successful load, so on a SettingsError the default
        // settings are registered. Other exceptions leave the constructor.
        try {
            *appInfo = AppInfo::LoadFile(paths.PackageFolder() / AppInfo::kFileName);
        } catch (const SettingsError& e) {
            Log::Error(std::string("Build settings not loaded, empty ones serve: ") + e.what());
        }
        services.Add(std::move(appInfo));
        // The explicit type arguments register the doubles under their interfaces; deduction would
        // use the fake classes instead.
        services.Add<DeviceInfo>(std::make_shared<FakeDeviceInfo>());
        services.Add<Reachability>(std::make_shared<FakeReachability>());
        services.Add<Intents>(std::make_shared<RecordingIntents>());
        services.Add(std::make_shared<Random>(options.randomSeed));
    }
    // value_or evaluates its argument even when debugConsole is set, so both branches above must
    // have registered AppInfo.
    if (options.debugConsole.value_or(services.Get<AppInfo>().developer))
        InstallDebugConsole(services);
}

std::unique_ptr<Renderer> EngineHost::MakeRenderer(const Options& options) {
    switch (options.display) {
        case Display::Window:
            if (auto window = SdlWindowRenderer::Create(options.window)) {
                // Borrowed before ownership leaves with the return value; the pointer is valid
                // only as long as the scene renderer keeps the window.
                window_ = window.get();
                return window;
            }
            Log::Warning("Running without a window: nothing is shown");
            break;
        case Display::Software:
            return std::make_unique<SoftwareRenderer>(static_cast<int>(options.softwareSize.x),
                                                      static_cast<int>(options.softwareSize.y));
        case Display::Headless:
            break;
    }
    // Reached for Headless and also when the window could not be made, so the caller gets a
    // renderer either way.
    return std::make_unique<HeadlessRenderer>();
}

}  // namespace engine
