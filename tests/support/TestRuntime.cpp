/*
 * Drives an engine host one frame at a time under clocks the test controls. The constructor
 * prepares the data folder, builds the host and then caches plain pointers to services reached
 * through it, so these must not be used once the host is gone. The stepping and input helpers all
 * end in Step, which moves the clock and runs one frame. Rendering draws the scene as it stands
 * without stepping, so a change that needs a frame to take effect must be stepped first.
 */
#include "tests/support/TestRuntime.h"

#include "engine/platform/DeviceInfo.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/text/TextRenderer.h"
#include "tests/support/RealTimeStepping.h"

namespace engine::testing {
namespace {

// Hands back plain pointers to the two clocks through the reference parameters. They are taken
// before the unique_ptrs move into the options, and stay valid because moving a unique_ptr does
// not move its object.
EngineHost::Options HostOptions(const std::filesystem::path& dataFolder, bool prefsOnDisk,
                                ManualFrameClock*& frameClock, ManualLocalClock*& localClock) {
    EngineHost::Options options;
    options.display = EngineHost::Display::Headless;
    auto frame = std::make_unique<ManualFrameClock>();
    auto local = std::make_unique<ManualLocalClock>();
    frameClock = frame.get();
    localClock = local.get();
    options.frameClock = std::move(frame);
    options.localClock = std::move(local);
    options.dataFolder = dataFolder;
    options.assetsFolder = QUOREL_ASSETS_DIR;
    options.audio = false;
    options.adVideoSeconds = 0;
    options.simulatedDevice = true;
    options.prefsOnDisk = prefsOnDisk;
    options.randomSeed = TestRuntime::kRandomSeed;
    options.debugConsole = true;
    options.dependencyInjection = false;
    options.defaultFont = {"fonts/NotoSansArabic-Regular.ttf", {"fonts/NotoSans-Regular.ttf"}};
    return options;
}

template <class T>
T* Service(Runtime& runtime) {
    return &runtime.Services().Get<T>();
}

}  // namespace

TestRuntime::TestRuntime(const Options& options)
    : dataFolderPath_(options.dataFolder.value_or(dataFolder_.path())) {
    Log::SetStandardErrorEnabled(false);
    if (options.startFrom) {
        // The copy comes before the host is built, so the runtime finds the files in place from
        // its start.
        std::filesystem::copy(*options.startFrom, dataFolderPath_,
                              std::filesystem::copy_options::recursive);
    }
    host_ = std::make_unique<EngineHost>(
        HostOptions(dataFolderPath_, options.prefsOnDisk, frameClock_, localClock_));
    Runtime& r = host_->GetRuntime();
    paths_ = Service<Paths>(r);
    // These downcasts are unchecked: they hold only while the host registers the fake types, which
    // the simulated device option is there to select.
    reachability_ = static_cast<FakeReachability*>(Service<Reachability>(r));
    intents_ = static_cast<RecordingIntents*>(Service<Intents>(r));
    random_ = Service<Random>(r);
    prefs_ = Service<PlayerPrefs>(r);
    console_ = Service<DebugConsole>(r);
    scheduler_ = Service<TaskScheduler>(r);
    dispatcher_ = Service<MainThreadDispatcher>(r);
    tweens_ = Service<TweenManager>(r);
    audio_ = Service<AudioSystem>(r);
    ads_ = Service<SimulatedAdNetwork>(r);
    input_ = Service<InputSystem>(r);
    events_ = Service<EventSystem>(r);
    sceneRenderer_ = Service<SceneRenderer>(r);
}

TestRuntime::~TestRuntime() {
    // Users go before what they use: the containers were built on the runtime, and the text
    // renderer on the software renderer. Error output comes back only after the host has gone, so
    // its shutdown stays quiet too.
    containers_.clear();
    softwareText_.reset();
    software_.reset();
    host_.reset();
    Log::SetStandardErrorEnabled(true);
}

void TestRuntime::Step(double dt) {
    // The clock moves first, so the frame that follows already sees dt.
    frameClock_->Advance(dt);
    runtime().Step();
}

void TestRuntime::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

void TestRuntime::Advance(double seconds, double dt) {
    // The small margin absorbs rounding: six frames of 1/60 s may add up to just under 0.1, and
    // without it Advance(0.1) could run a seventh. Quitting ends the wait early.
    const double until = runtime().Time().time + seconds - 1e-9;
    while (runtime().Time().time < until && !runtime().HasQuit())
        Step(dt);
}

bool TestRuntime::RunUntil(const std::function<bool()>& condition, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        Step(dt);
    }
    // One last check covers the final frame's effect: with maxFrames 1 the condition is tested, a
    // frame runs, and it is tested again.
    return condition();
}

bool TestRuntime::RunUntilReal(const std::function<bool()>& condition,
                               std::chrono::milliseconds limit) {
    return StepInRealTimeUntil({[this](double dt) { Step(dt); }}, condition, limit);
}

void TestRuntime::PointerDown(Vec2 canvasPoint) {
    input_->QueuePointerDown(canvasPoint);
    Step();
}

void TestRuntime::PointerMove(Vec2 canvasPoint) {
    input_->QueuePointerMove(canvasPoint);
    Step();
}

void TestRuntime::PointerUp(Vec2 canvasPoint) {
    input_->QueuePointerUp(canvasPoint);
    Step();
}

void TestRuntime::Drag(Vec2 from, Vec2 to, int frames) {
    PointerDown(from);
    // Zero or negative counts become one move, which also keeps the division below valid.
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 skips the start, already pressed, and ends exactly on the target: from x
        // 0 to 100 in 4 frames moves to 25, 50, 75 and 100. With the press and the release that
        // makes six frames.
        PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    PointerUp(to);
}

void TestRuntime::Tap(Vec2 canvasPoint) {
    // Press and release each step a frame, so the interface sees them in separate frames.
    PointerDown(canvasPoint);
    PointerUp(canvasPoint);
}

void TestRuntime::PressBack() {
    PressKey(Key::Back);
}

void TestRuntime::PressKey(Key key) {
    input_->QueueKey(key);
    Step();
}

void TestRuntime::TypeText(const std::string& utf8) {
    input_->QueueText(utf8);
    Step();
}

SoftwareRenderer& TestRuntime::RenderFrame() {
    // The renderers are made on first use, so tests that never draw don't pay for them. Later
    // calls reuse them, so the returned reference shows the newest drawing, not a snapshot.
    if (!software_) {
        software_ = std::make_unique<SoftwareRenderer>(static_cast<int>(kReferenceResolution.x),
                                                       static_cast<int>(kReferenceResolution.y));
        softwareText_ = std::make_unique<TextRenderer>(*software_);
    }
    sceneRenderer_->Draw(*software_, *softwareText_);
    return *software_;
}

bool TestRuntime::RenderToPng(const std::filesystem::path& path) {
    // Draws afresh before saving, so no earlier RenderFrame call is needed.
    return RenderFrame().SavePng(path.string());
}

}  // namespace engine::testing
