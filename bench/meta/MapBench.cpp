// One headless frame of the word game's map (at counter 1000), as it opens and
// after the camera has been dragged down 50 tiles, each measured as the mean
// of a run of frames; the ratio of the two is what a long scroll costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/core/Progression.h"
#include "game/meta/TileManager.h"
#include "game/persistence/ProgressionManager.h"
#include "tests/game/meta/GameRig.h"

namespace {

constexpr int kCounter = 1000;
constexpr int kTilesScrolled = 50;

struct Map {
    Map() {
        engine::Log::SetStandardErrorEnabled(false);
        if (!game.Ready())
            throw std::runtime_error("the game did not get ready");
        game::ProgressionManager::Set(game::Progression::PLAYING_OFFLINE, kCounter);
        game::OfflineGameMode::Ins().GameMode = game::EOfflineGameMode::WordGame;
        game.Load("Map");
        game.test.StepFrames(10);
    }
    // A drag of the whole screen moves the camera one tile.
    void ScrollDown(int tiles) {
        for (int i = 0; i < tiles; ++i) {
            game.test.Drag({0, -900}, {0, 900}, 4);
            game.test.StepFrames(3);  // the tile below is made
        }
    }

    game::testing::GameRig game;
};

void BM_MapFrameAsItOpens(benchmark::State& state) {
    Map map;
    for (auto _ : state)
        map.game.test.Step();
    state.counters["tiles"] =
        static_cast<double>(game::TileManager::Ins()->TileControllers().size());
}
BENCHMARK(BM_MapFrameAsItOpens)->Unit(benchmark::kMicrosecond);

void BM_MapFrameAfterScrolling50Tiles(benchmark::State& state) {
    Map map;
    map.ScrollDown(kTilesScrolled);
    for (auto _ : state)
        map.game.test.Step();
    state.counters["tiles"] =
        static_cast<double>(game::TileManager::Ins()->TileControllers().size());
}
BENCHMARK(BM_MapFrameAfterScrolling50Tiles)->Unit(benchmark::kMicrosecond);

// Prints as usual and keeps each benchmark's time per frame (the median of
// repetitions when there are several) for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[name] = run.GetAdjustedRealTime();
                medians_[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !medians_[name]) {
                times_[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() {
        const double first = times_["BM_MapFrameAsItOpens"];
        const double scrolled = times_["BM_MapFrameAfterScrolling50Tiles"];
        if (first > 0 && scrolled > 0)
            std::printf("map frame after scrolling 50 tiles / first map frame = %.2f\n",
                        scrolled / first);
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
