#include "tests/support/TestRuntime.h"

#include <atomic>
#include <unistd.h>

#include "engine/assets/AssetsInstaller.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/PlatformServices.h"
#include "engine/prefs/PlayerPrefsInstaller.h"

namespace engine::testing {
namespace {
std::filesystem::path MakeDataFolder() {
    static std::atomic<int> counter{0};
    auto folder = std::filesystem::temp_directory_path() /
                  ("quorel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
}  // namespace

TestRuntime::TestRuntime() : dataFolder_(MakeDataFolder()) {
    Log::SetStandardErrorEnabled(false);
    auto frameClock = std::make_unique<ManualFrameClock>();
    auto localClock = std::make_unique<ManualLocalClock>();
    frameClock_ = frameClock.get();
    localClock_ = localClock.get();
    Runtime::Options options;
    options.frameClock = std::move(frameClock);
    options.localClock = std::move(localClock);
    runtime_ = std::make_unique<Runtime>(std::move(options));
    // First, so posts made while the rest is set up are kept.
    dispatcher_ = &MainThreadDispatcher::Install(*runtime_);
    scheduler_ = &TaskScheduler::Install(*runtime_);

    ServiceRegistry& services = runtime_->Services();
    paths_ = &services.Add(std::make_shared<Paths>(dataFolder_, QUOREL_ASSETS_DIR));
    auto appInfo = std::make_shared<AppInfo>();
    try {
        *appInfo = AppInfo::LoadFile(paths_->PackageFolder() / AppInfo::kFileName);
    } catch (const SettingsError& e) {
        Log::Error(e.what());
    }
    services.Add(std::move(appInfo));
    services.Add<DeviceInfo>(std::make_shared<FakeDeviceInfo>());
    auto reachability = std::make_shared<FakeReachability>();
    reachability_ = reachability.get();
    services.Add<Reachability>(std::move(reachability));
    auto intents = std::make_shared<RecordingIntents>();
    intents_ = intents.get();
    services.Add<Intents>(std::move(intents));
    random_ = &services.Add(std::make_shared<Random>(kRandomSeed));
    InstallDebugConsole(services);
    console_ = &services.Get<DebugConsole>();
    prefs_ = &InstallPlayerPrefs(*runtime_, std::make_shared<PlayerPrefs>());
    InstallAssets(*runtime_, *paths_);
}

TestRuntime::~TestRuntime() {
    runtime_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
    Log::SetStandardErrorEnabled(true);
}

void TestRuntime::Step(double dt) {
    frameClock_->Advance(dt);
    runtime_->Step();
}

void TestRuntime::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void TestRuntime::Advance(double seconds, double dt) {
    const double until = runtime_->Time().time + seconds - 1e-9;
    while (runtime_->Time().time < until && !runtime_->HasQuit()) Step(dt);
}

bool TestRuntime::RunUntil(const std::function<bool()>& condition, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step(dt);
    }
    return condition();
}

}  // namespace engine::testing
