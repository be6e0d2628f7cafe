#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/audio/AudioSystem.h"
#include "engine/di/Container.h"
#include "engine/host/EngineHost.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Clocks.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene_view/SceneRenderer.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "tests/support/TempFolder.h"

namespace engine {
class SoftwareRenderer;
class TextRenderer;
}  // namespace engine

namespace engine::testing {

// A headless runtime for tests, built by EngineHost like the game's: manual
// frame and local clocks, a temporary data folder removed afterwards, the log
// captured instead of printed, silent audio, ads that show for zero seconds.
// Platform services are fakes (reachability, recorded intents, a seeded random
// source, a fixed device id, in-memory prefs); the assets are the source
// tree's, the interface's default face its bundled Persian font. The
// dependency-injection module is left out: tests install it with their own
// project installer.
class TestRuntime {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr std::uint64_t kRandomSeed = 20240601;

    struct Options {
        // The prefs in the data folder's file, as the game keeps them.
        bool prefsOnDisk = false;
        // What the data folder holds at the start: a copy of this folder.
        std::optional<std::filesystem::path> startFrom;
        // The data folder itself, in place of a fresh one; it stays when the runtime
        // goes (a child process that is killed plays on the parent's folder).
        std::optional<std::filesystem::path> dataFolder;
    };

    TestRuntime() : TestRuntime(Options{}) {}
    explicit TestRuntime(const Options& options);
    ~TestRuntime();

    Runtime& runtime() { return host_->GetRuntime(); }
    EngineHost& host() { return *host_; }
    ManualFrameClock& frameClock() { return *frameClock_; }
    ManualLocalClock& localClock() { return *localClock_; }
    LogCapture& log() { return log_; }
    const std::filesystem::path& dataFolder() const { return dataFolderPath_; }
    const Paths& paths() const { return *paths_; }
    FakeReachability& reachability() { return *reachability_; }
    RecordingIntents& intents() { return *intents_; }
    Random& random() { return *random_; }
    PlayerPrefs& prefs() { return *prefs_; }
    DebugConsole& console() { return *console_; }
    TaskScheduler& scheduler() { return *scheduler_; }
    MainThreadDispatcher& dispatcher() { return *dispatcher_; }
    TweenManager& tweens() { return *tweens_; }
    AudioSystem& audio() { return *audio_; }
    SimulatedAdNetwork& ads() { return *ads_; }
    InputSystem& input() { return *input_; }
    EventSystem& events() { return *events_; }
    SceneRenderer& sceneRenderer() { return *sceneRenderer_; }

    // One frame after the frame clock advanced by dt.
    void Step(double dt = kFrame);
    void StepFrames(int frames, double dt = kFrame);
    // Whole frames until at least this much scaled time has passed.
    void Advance(double seconds, double dt = kFrame);
    // Steps until the condition holds; false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600, double dt = kFrame);
    // The same for work on other threads (the network): steps frames, each as
    // long as the real time that passed since the last (a millisecond at
    // least), so game time keeps pace with the wall, until the condition holds
    // or the real-time limit passes.
    bool RunUntilReal(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(10));

    // ---- Input: each queues the event and steps one frame ----
    void PointerDown(Vec2 canvasPoint);
    void PointerMove(Vec2 canvasPoint);
    void PointerUp(Vec2 canvasPoint);
    // Down, then a frame per step towards `to` (frames >= 1), then up there.
    void Drag(Vec2 from, Vec2 to, int frames);
    // Down and up at the point, a frame each.
    void Tap(Vec2 canvasPoint);
    void PressBack();
    void PressKey(Key key);
    void TypeText(const std::string& utf8);

    // Adds a T to the object, injected from the engine services alone (as a
    // scene without bindings of its own would inject it) before it wakes.
    template <class T>
    T& AddInjected(GameObject& object) {
        auto& container = *containers_.emplace_back(
            std::make_unique<Container>(runtime(), object, Container::HierarchyScope::RootSubtree));
        T* added = nullptr;
        container.Instantiate(
            [&added](GameObject& target) -> GameObject& {
                added = &target.AddComponent<T>();
                return target;
            },
            object);
        return *added;
    }

    // Draws the current frame with the software renderer at 1080 x 1920 and
    // writes it as PNG; false (logged) when the file cannot be written.
    bool RenderToPng(const std::filesystem::path& path);
    // Draws the current frame with the software renderer; its pixels.
    SoftwareRenderer& RenderFrame();

private:
    LogCapture log_;
    TempFolder dataFolder_;
    std::filesystem::path dataFolderPath_;  // dataFolder_'s, or the one given
    ManualFrameClock* frameClock_;
    ManualLocalClock* localClock_;
    std::unique_ptr<EngineHost> host_;
    Paths* paths_;
    FakeReachability* reachability_;
    RecordingIntents* intents_;
    Random* random_;
    PlayerPrefs* prefs_;
    DebugConsole* console_;
    TaskScheduler* scheduler_;
    MainThreadDispatcher* dispatcher_;
    TweenManager* tweens_;
    AudioSystem* audio_;
    SimulatedAdNetwork* ads_;
    InputSystem* input_;
    EventSystem* events_;
    SceneRenderer* sceneRenderer_;
    std::unique_ptr<SoftwareRenderer> software_;
    std::unique_ptr<TextRenderer> softwareText_;
    std::vector<std::unique_ptr<Container>> containers_;  // of AddInjected
};

}  // namespace engine::testing
