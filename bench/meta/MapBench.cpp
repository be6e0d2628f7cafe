// One headless frame of the word game's map (at counter 1000), as it opens and
// after the camera has been dragged down 50 tiles, each measured as the mean
// of a run of frames; the ratio of the two is what a long scroll costs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/RatioReporter.h"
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

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("map frame after scrolling 50 tiles / first map frame",
                        "BM_MapFrameAfterScrolling50Tiles", "BM_MapFrameAsItOpens");
    benchmark::Shutdown();
    return 0;
}
