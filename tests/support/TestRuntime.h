#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/DebugConsole.h"
#include "engine/platform/Intents.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/platform/Reachability.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Clocks.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine::testing {

// A headless runtime for tests: manual frame and local clocks, a temporary
// data folder removed afterwards, and the log captured instead of printed.
// Platform services are fakes (reachability, recorded intents, a seeded random
// source, a fixed device id, in-memory prefs); the assets are the source tree's.
class TestRuntime {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr std::uint64_t kRandomSeed = 20240601;

    TestRuntime();
    ~TestRuntime();

    Runtime& runtime() { return *runtime_; }
    ManualFrameClock& frameClock() { return *frameClock_; }
    ManualLocalClock& localClock() { return *localClock_; }
    LogCapture& log() { return log_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const Paths& paths() const { return *paths_; }
    FakeReachability& reachability() { return *reachability_; }
    RecordingIntents& intents() { return *intents_; }
    Random& random() { return *random_; }
    PlayerPrefs& prefs() { return *prefs_; }
    DebugConsole& console() { return *console_; }
    TaskScheduler& scheduler() { return *scheduler_; }
    MainThreadDispatcher& dispatcher() { return *dispatcher_; }

    // One frame after the frame clock advanced by dt.
    void Step(double dt = kFrame);
    void StepFrames(int frames, double dt = kFrame);
    // Whole frames until at least this much scaled time has passed.
    void Advance(double seconds, double dt = kFrame);
    // Steps until the condition holds; false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600, double dt = kFrame);

private:
    LogCapture log_;
    std::filesystem::path dataFolder_;
    ManualFrameClock* frameClock_;
    ManualLocalClock* localClock_;
    Paths* paths_;
    FakeReachability* reachability_;
    RecordingIntents* intents_;
    Random* random_;
    PlayerPrefs* prefs_;
    DebugConsole* console_;
    TaskScheduler* scheduler_;
    MainThreadDispatcher* dispatcher_;
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing
