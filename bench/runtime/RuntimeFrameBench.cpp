// The cost of one frame of the runtime: 1,000 components with a trivial
// Update, plus 100 tasks that await the next frame in a loop.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/Clocks.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"

namespace {

using namespace engine;

// Counts through a reference, so the counter must outlive each Ticker.
class Ticker final : public Component {
public:
    explicit Ticker(long& updates) : updates_(updates) {}

protected:
    void Update() override { ++updates_; }

private:
    long& updates_;
};

// Never finishes by itself. Both references are used again after each suspension, so what they
// name must live as long as the task.
Task<> EveryFrame(TaskScheduler& scheduler, long& resumes) {
    for (;;) {
        co_await scheduler.NextFrame();
        ++resumes;
    }
}

struct Frame {
    explicit Frame(int components, int tasks) {
        Log::SetStandardErrorEnabled(false);
        auto clock = std::make_unique<ManualFrameClock>();
        // The raw pointer is taken before the clock moves into the options, as the unique_ptr is
        // empty afterwards.
        frameClock = clock.get();
        Runtime::Options options;
        options.frameClock = std::move(clock);
        runtime = std::make_unique<Runtime>(std::move(options));
        MainThreadDispatcher::Install(*runtime);
        TaskScheduler& scheduler = TaskScheduler::Install(*runtime);
        for (int i = 0; i < components; ++i) {
            runtime->CreateObject("Ticker " + std::to_string(i)).AddComponent<Ticker>(updates);
        }
        for (int i = 0; i < tasks; ++i)
            EveryFrame(scheduler, resumes).Forget();
        Step();  // Start runs in the first frame
    }
    // The runtime goes first, while the counters still exist and before logging is switched back
    // on.
    ~Frame() {
        runtime.reset();
        Log::SetStandardErrorEnabled(true);
    }
    // Time moves by a fixed 1/60 s per step, however long the step really took.
    void Step() {
        frameClock->Advance(1.0 / 60.0);
        runtime->Step();
    }

    long updates = 0;
    long resumes = 0;
    ManualFrameClock* frameClock;
    std::unique_ptr<Runtime> runtime;
};

void BM_Frame(benchmark::State& state) {
    Frame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Drops what the set-up frame counted. With 1000 components, 10 measured frames then give
    // 10000 updates, which kAvgIterations divides back to 1000 per frame.
    frame.updates = frame.resumes = 0;
    for (auto _ : state)
        frame.Step();
    state.counters["updates/frame"] =
        benchmark::Counter(static_cast<double>(frame.updates), benchmark::Counter::kAvgIterations);
    state.counters["resumes/frame"] =
        benchmark::Counter(static_cast<double>(frame.resumes), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(state.iterations());
}
// Both loads together, then components alone and tasks alone, so the cost of each can be told
// apart.
BENCHMARK(BM_Frame)
    ->Args({1000, 100})
    ->Args({1000, 0})
    ->Args({0, 100})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
