// A counter increment and a preference write through the game's store, next to the
// same statement prepared once on a plain sqlite3 connection to the same file. Both
// commit alike (to the write-ahead log, flushed only when it is folded back); the
// ratio shows what the store adds on top. The file is
// on a memory file system (/dev/shm, unless TMPDIR says otherwise), where the
// commit is cheap and what the store adds shows; the ratio is taken between the
// medians of the repetitions when there are several, so run it with, say,
// --benchmark_repetitions=9.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/RatioReporter.h"
#include "engine/platform/Log.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/DatabaseFile.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/QuorelContext.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The database file both sides write, a copy of the shipped seed.
class BenchDatabase {
public:
    BenchDatabase() : file_(folder_.path() / "Quorel.db") {
        const fs::path seed = fs::path(QUOREL_ASSETS_DIR) / "Quorel.db";
        if (const auto error = game::DatabaseFile::CopySeed(seed, file_))
            throw std::runtime_error(*error);
        if (!game::DatabaseFile::OpenChecked(connection_, file_))
            throw std::runtime_error("cannot open");
        context_ = std::make_unique<game::QuorelContext>(game::VexaLite(connection_));
        if (sqlite3_open_v2(file_.c_str(), &raw_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot open the raw connection");
        }
        // The journal mode is the file's; how a commit syncs is each connection's.
        sqlite3_exec(raw_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
    ~BenchDatabase() {
        sqlite3_close_v2(raw_);
        context_.reset();
        connection_->Close();
    }

    sqlite3_stmt* Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(raw_, sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(raw_));
        }
        return statement;
    }

private:
    engine::testing::TempFolder folder_;
    fs::path file_;
    std::shared_ptr<game::SqliteConnection> connection_ =
        std::make_shared<game::SqliteConnection>();
    std::unique_ptr<game::QuorelContext> context_;
    sqlite3* raw_ = nullptr;
};

BenchDatabase& Database() {
    static BenchDatabase database;
    return database;
}

void StepOnce(benchmark::State& state, sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        state.SkipWithError("raw statement failed");
    sqlite3_reset(statement);
}

void BM_CounterIncrement_Store(benchmark::State& state) {
    Database();
    for (auto _ : state)
        game::ProgressionManager::IncrementOne("PlayingOnline");
}
BENCHMARK(BM_CounterIncrement_Store);

void BM_CounterIncrement_RawPrepared(benchmark::State& state) {
    sqlite3_stmt* statement =
        Database().Prepare("UPDATE ProgressionDAO SET Progress = Progress + ? WHERE Key = ?");
    for (auto _ : state) {
        sqlite3_bind_int(statement, 1, 1);
        sqlite3_bind_text(statement, 2, "PlayingOnline", -1, SQLITE_STATIC);
        StepOnce(state, statement);
    }
    sqlite3_finalize(statement);
}
BENCHMARK(BM_CounterIncrement_RawPrepared);

void BM_PreferenceWrite_Store(benchmark::State& state) {
    Database();
    for (auto _ : state)
        game::CPrefsManager::Set("Nickname", std::string("روباه"));
}
BENCHMARK(BM_PreferenceWrite_Store);

void BM_PreferenceWrite_RawPrepared(benchmark::State& state) {
    sqlite3_stmt* statement = Database().Prepare("INSERT OR REPLACE INTO PrefsDAO VALUES (?, ?)");
    for (auto _ : state) {
        sqlite3_bind_text(statement, 1, "Nickname", -1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, "روباه", -1, SQLITE_STATIC);
        StepOnce(state, statement);
    }
    sqlite3_finalize(statement);
}
BENCHMARK(BM_PreferenceWrite_RawPrepared);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetStandardErrorEnabled(false);
    if (std::getenv("TMPDIR") == nullptr && fs::is_directory("/dev/shm"))
        setenv("TMPDIR", "/dev/shm", 1);
    std::printf("database folder: %s\n", fs::temp_directory_path().c_str());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("counter increment: store / raw prepared statement",
                        "BM_CounterIncrement_Store", "BM_CounterIncrement_RawPrepared");
    reporter.PrintRatio("preference write: store / raw prepared statement",
                        "BM_PreferenceWrite_Store", "BM_PreferenceWrite_RawPrepared");
    benchmark::Shutdown();
    return 0;
}
