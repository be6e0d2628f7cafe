// The cost of one player-prefs save and load with 200 keys of mixed types, on
// a real file in the temporary folder (each save is flushed to the disk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kKeys = 200;

class BenchFolder {
public:
    std::filesystem::path File() const { return folder_.path() / engine::PlayerPrefs::kFileName; }

private:
    engine::testing::TempFolder folder_;
};

// A third of each type; the texts are as long as a serialised progress record.
void Fill(engine::PlayerPrefs& prefs) {
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "key-" + std::to_string(i);
        switch (i % 3) {
            case 0:
                prefs.SetInt(key, i * 1000);
                break;
            case 1:
                prefs.SetFloat(key, static_cast<float>(i) / 7.0f);
                break;
            default:
                prefs.SetString(
                    key, "{\"level\": " + std::to_string(i) + ", \"cells\": \"ابجدهوز حطی کلمن\"}");
        }
    }
}

void BM_SaveTwoHundredKeys(benchmark::State& state) {
    const BenchFolder folder;
    engine::PlayerPrefs prefs(folder.File());
    Fill(prefs);
    std::int32_t counter = 0;
    for (auto _ : state) {
        prefs.SetInt("key-0", ++counter);
        if (!prefs.Save())
            state.SkipWithError("save failed");
    }
    const auto bytes = static_cast<double>(std::filesystem::file_size(folder.File()));
    state.counters["file_bytes"] = bytes;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveTwoHundredKeys)->Unit(benchmark::kMicrosecond);

// The text alone, without the disk.
void BM_SerializeTwoHundredKeys(benchmark::State& state) {
    engine::PlayerPrefs prefs;
    Fill(prefs);
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.Serialize());
}
BENCHMARK(BM_SerializeTwoHundredKeys)->Unit(benchmark::kMicrosecond);

void BM_LoadTwoHundredKeys(benchmark::State& state) {
    const BenchFolder folder;
    {
        engine::PlayerPrefs prefs(folder.File());
        Fill(prefs);
        prefs.Save();
    }
    for (auto _ : state) {
        engine::PlayerPrefs prefs(folder.File());
        benchmark::DoNotOptimize(prefs.AllValues().size());
    }
}
BENCHMARK(BM_LoadTwoHundredKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
