#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/Clocks.h"
#include "engine/runtime/Runtime.h"

namespace engine::testing {

// A headless runtime for tests: manual frame and local clocks, a temporary
// data folder removed afterwards, and the log captured instead of printed.
class TestRuntime {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    TestRuntime();
    ~TestRuntime();

    Runtime& runtime() { return *runtime_; }
    ManualFrameClock& frameClock() { return *frameClock_; }
    ManualLocalClock& localClock() { return *localClock_; }
    LogCapture& log() { return log_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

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
    std::unique_ptr<Runtime> runtime_;
};

}  // namespace engine::testing
