#include "tests/support/TestRuntime.h"

#include <atomic>
#include <unistd.h>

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
