/*
 * Starts the database component over data folders in many states and checks that each start ends
 * with a usable database. WriteFile and SeedBytes prepare a folder, StartConn adds the component,
 * and a stepped frame lets it open; ExpectUsable then reads and writes through the static
 * managers. Tests that need other folders add their own Paths before StartConn, and sharing one
 * TempFolder between two runtimes plays a restart. The last test leaves the folder to a child
 * process that is killed during its work.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "engine/di/ProjectContext.h"
#include "engine/platform/AtomicFile.h"
#include "game/persistence/CPrefsManager.h"
#include "game/persistence/Conn.h"
#include "game/persistence/DatabaseBindings.h"
#include "game/persistence/DatabaseFile.h"
#include "game/persistence/ProgressionManager.h"
#include "game/persistence/QuorelContext.h"
#include "tests/game/persistence/PersistenceTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace game {
namespace {

using engine::testing::TestRuntime;
namespace fs = std::filesystem;

// The default count returns the whole seed; a smaller one returns its beginning, so
// SeedBytes(6000) is a file cut after 6000 bytes.
std::string SeedBytes(std::size_t count = std::string::npos) {
    return engine::ReadWholeFile(testing::ShippedSeed())->substr(0, count);
}

// The stream is a temporary that closes at the end of the statement, so the bytes are in the file
// before the next step opens it.
void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted to compare with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

Conn& StartConn(TestRuntime& t) {
    return t.AddInjected<Conn>(t.runtime().CreateObject("Database"));
}

// The database a started game gets: the counters of the seed and working preferences.
void ExpectUsable(Conn& conn) {
    // A failed ASSERT here returns from this helper alone, not from the test that called it. It
    // keeps the lines below from using a connection that was never opened.
    ASSERT_TRUE(conn.IsDbInitialized());
    // The static managers below are used while this context exists. It ends with the helper, so a
    // test that calls them afterwards makes a context of its own.
    QuorelContext context{VexaLite(conn.Connection())};
    EXPECT_EQ(context.Progression().GetAll().size(), 31u);
    EXPECT_EQ(ProgressionManager::Get("PlayingOffline"), 1);
    CPrefsManager::Set("Nickname", "روباه");
    EXPECT_EQ(CPrefsManager::Get("Nickname"), "روباه");
}

TEST(Conn, ExistingFileOpensOneFrameAfterWaking) {
    TestRuntime t;
    WriteFile(t.dataFolder() / "Quorel.db", SeedBytes());
    Conn& conn = StartConn(t);
    // Adding the component does not open the database; that takes the next frame, even when the
    // file is already there.
    EXPECT_FALSE(conn.IsDbInitialized());
    t.Step();
    EXPECT_TRUE(conn.IsDbInitialized());
    EXPECT_FALSE(t.log().Contains("Copying DB from: "));
    ExpectUsable(conn);
}

TEST(Conn, FreshInstallCopiesTheSeedThenOpens) {
    TestRuntime t;
    Conn& conn = StartConn(t);
    EXPECT_FALSE(conn.IsDbInitialized());
    t.Step();
    ASSERT_TRUE(conn.IsDbInitialized());

    const fs::path target = t.dataFolder() / "Quorel.db";
    const std::string uri = "URI=file:" + target.string();
    // The full list of Info lines is compared, in order, so one more Info message during the start
    // fails this test.
    const std::vector<std::string> expected = {
        "Copying DB from: " + testing::ShippedSeed().string(),
        "DB copied to: " + target.string(),
        "Database path: " + uri,
        "DATABASE: Establishing connection to:\n" + uri + "\n\n\n",
    };
    std::vector<std::string> info;
    for (const auto& line : t.log().Lines()) {
        if (line.level == engine::LogLevel::Info)
            info.push_back(line.text);
    }
    EXPECT_EQ(info, expected);
    EXPECT_EQ(conn.ConnectionString(), uri);
    // The two extra files belong to SQLite's write-ahead log and are there because the connection
    // is still open.
    EXPECT_EQ(FileNames(t.dataFolder()),
              (std::vector<std::string>{"Quorel.db", "Quorel.db-shm", "Quorel.db-wal"}));
    // The seed whole; its header now names the write-ahead log.
    EXPECT_EQ(fs::file_size(target), SeedBytes().size());
    // Comes after the checks of the files because it writes a preference to the database.
    ExpectUsable(conn);
}

// The write-ahead log of a seed copy whose first counter was changed, as a killed
// run leaves it beside its file.
std::string LogOfAnotherCopy() {
    testing::TempFolder other;
    const fs::path file = other.path() / "Quorel.db";
    WriteFile(file, SeedBytes());
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The journal mode is switched first, so the update lands in the log and not in the main file.
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; UPDATE ProgressionDAO SET Progress = 99 WHERE Key = "
                 "'PlayingOffline'",
                 nullptr, nullptr, nullptr);
    // Read before the close: when the last connection closes, SQLite moves the log into the
    // database and deletes it.
    std::string log = engine::ReadWholeFile(fs::path(file) += "-wal").value_or("");
    sqlite3_close(db);
    return log;
}

struct DamageCase {
    const char* name;
    // Called on the data folder before the component is added, so the start finds the damage
    // already there.
    std::function<void(const fs::path& dataFolder)> damage;
    bool keptAside;  // the unusable file is kept beside the new one
};

TEST(Conn, DamagedOrInterruptedFilesStillGiveAGameThatStarts) {
    // A file is kept aside when it has content that cannot be used. An empty one has nothing to
    // keep, and in the first and last cases there is no Quorel.db at all. The planted log sets
    // PlayingOffline to 99 while ExpectUsable wants 1, so a new database that took up the old log
    // would be noticed.
    const std::vector<DamageCase> cases = {
        {"partial temporary file of an interrupted copy",
         [](const fs::path& d) { WriteFile(d / "Quorel.db.tmp-4242-0", SeedBytes(6000)); }, false},
        {"truncated database",
         [](const fs::path& d) { WriteFile(d / "Quorel.db", SeedBytes(6000)); }, true},
        {"database cut at a page boundary",
         [](const fs::path& d) { WriteFile(d / "Quorel.db", SeedBytes(8192)); }, true},
        {"empty database file", [](const fs::path& d) { WriteFile(d / "Quorel.db", ""); }, false},
        {"not a database",
         [](const fs::path& d) { WriteFile(d / "Quorel.db", std::string(5000, 'x')); }, true},
        {"the log of a database that is gone",
         [](const fs::path& d) { WriteFile(d / "Quorel.db-wal", LogOfAnotherCopy()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime t;
        c.damage(t.dataFolder());
        Conn& conn = StartConn(t);
        EXPECT_TRUE(t.RunUntil([&] { return conn.IsDbInitialized(); }, 2));
        ExpectUsable(conn);
        const auto names = FileNames(t.dataFolder());
        EXPECT_EQ(std::count(names.begin(), names.end(), "Quorel.db.corrupt-1"),
                  c.keptAside ? 1 : 0);
        // No temporary file may remain, and that includes the one planted by the first case: a
        // start also clears what an interrupted copy left.
        EXPECT_EQ(
            std::count_if(names.begin(), names.end(),
                          [](const std::string& n) { return n.find(".tmp") != std::string::npos; }),
            0);
        EXPECT_EQ(t.log().Contains("cannot be used"), c.keptAside);
    }
}

TEST(Conn, MissingSeedBuildsTheDatabaseFromTheSchema) {
    TestRuntime t;
    testing::TempFolder emptyPackage;
    // Must come before StartConn, so that the component starts with a package folder that holds no
    // seed.
    t.runtime().Services().Add(
        std::make_shared<engine::Paths>(t.dataFolder(), emptyPackage.path()));
    Conn& conn = StartConn(t);
    t.Step();
    EXPECT_TRUE(
        t.log().ContainsAt(engine::LogLevel::Error, "Failed to load DB from StreamingAssets: "));
    EXPECT_TRUE(t.log().ContainsAt(engine::LogLevel::Warning, "created the missing tables"));
    // The same 31 counters are expected here although no seed was copied.
    ExpectUsable(conn);
    // sqlite_master has a row for each table, index, view and trigger, so 9 is the number of
    // schema objects and not of tables alone. RawRows gives it as text.
    EXPECT_EQ(
        testing::RawRows(t.dataFolder() / "Quorel.db", "SELECT COUNT(*) FROM sqlite_master")[0][0],
        "9");
}

TEST(Conn, NoWritableFolderFallsBackToMemory) {
    TestRuntime t;
    // A plain file stands where a parent folder is needed, so "file/sub" cannot be created,
    // whatever rights the user running the test has.
    WriteFile(t.dataFolder() / "file", "");
    t.runtime().Services().Add(
        std::make_shared<engine::Paths>(t.dataFolder() / "file" / "sub", QUOREL_ASSETS_DIR));
    Conn& conn = StartConn(t);
    t.Step();
    EXPECT_TRUE(t.log().Contains("in-memory database"));
    ExpectUsable(conn);
}

TEST(Conn, WritesSurviveAQuitAndTheNextStart) {
    // Declared outside the block so that the folder outlives the first runtime and the second one
    // finds its files.
    testing::TempFolder data;
    {
        TestRuntime t;
        t.runtime().Services().Add(std::make_shared<engine::Paths>(data.path(), QUOREL_ASSETS_DIR));
        Conn& conn = StartConn(t);
        t.Step();
        ExpectUsable(conn);
        // Made before the quit on purpose: the checks after it need a context whose connection has
        // been closed underneath it.
        QuorelContext context{VexaLite(conn.Connection())};
        ProgressionManager::IncrementOne("PlayingOnline");
        t.runtime().Quit();
        t.Step();
        // The ORM's connection outlives the component; it reads closed, safely.
        EXPECT_FALSE(context.IsDbInitialized());
        EXPECT_THROW(ProgressionManager::Get("PlayingOnline"), std::logic_error);
    }
    TestRuntime t;
    t.runtime().Services().Add(std::make_shared<engine::Paths>(data.path(), QUOREL_ASSETS_DIR));
    Conn& conn = StartConn(t);
    t.Step();
    ASSERT_TRUE(conn.IsDbInitialized());
    QuorelContext context{VexaLite(conn.Connection())};
    EXPECT_EQ(ProgressionManager::Get("PlayingOnline"), 1);
    // This name was written by ExpectUsable in the first run.
    EXPECT_EQ(CPrefsManager::Get("Nickname"), "روباه");
}

TEST(Conn, ProjectContainerMakesTheDatabaseServicesAtStart) {
    TestRuntime t;
    engine::ProjectContext project(t.runtime(), BindDatabaseServices);
    auto& container = project.GetContainer();
    std::vector<std::string> made;
    for (const auto& record : container.CreationLog())
        made.push_back(record.type);
    // The list fixes the order of creation as well as the set: the connection comes first and the
    // context last.
    EXPECT_EQ(made, (std::vector<std::string>{"Conn", "StepJournal", "VexaLite", "QuorelContext"}));
    QuorelContext& context = container.Resolve<QuorelContext>();
    EXPECT_EQ(&QuorelContext::Ins(), &context);
    // The services can be resolved before the database is open, so code that gets them this early
    // has to ask IsDbInitialized first.
    EXPECT_FALSE(context.IsDbInitialized());
    t.Step();
    ASSERT_TRUE(context.IsDbInitialized());
    EXPECT_EQ(ProgressionManager::Get("OfflineSudokuLevel"), 1);
}

// A child process copies and opens the database over and over and is killed at a
// random moment; whatever it left, the next start must work.
TEST(Conn, KillDuringTheFirstCopyLeavesAGameThatStarts) {
    testing::TempFolder data;
    const fs::path target = data.path() / "Quorel.db";
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Removes the database file alone. Logs and temporary files left by earlier rounds stay,
        // so later rounds start among such leftovers. A missing file is no error here.
        fs::remove(target);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child loops until it is killed, so it never returns into the test framework and runs
        // no further tests.
        if (child == 0) {
            engine::Log::SetStandardErrorEnabled(false);
            for (;;) {
                fs::remove(target);
                DatabaseFile::CopySeed(testing::ShippedSeed(), target);
                auto connection = std::make_shared<SqliteConnection>();
                DatabaseFile::OpenChecked(connection, target);
            }
        }
        // The delay grows by 700 microseconds a round, from 300 in round 0 to 8000 in round 11, so
        // the kills fall at different points of the copy and the opening.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 700 * round));
        ::kill(child, SIGKILL);
        // Waits until the child is really gone; otherwise it could still be changing the files
        // while the start below opens them.
        int status = 0;
        ::waitpid(child, &status, 0);

        TestRuntime t;
        t.runtime().Services().Add(std::make_shared<engine::Paths>(data.path(), QUOREL_ASSETS_DIR));
        Conn& conn = StartConn(t);
        EXPECT_TRUE(t.RunUntil([&] { return conn.IsDbInitialized(); }, 2));
        ExpectUsable(conn);
        // A copy is all or nothing: a damaged file never has to be set aside.
        EXPECT_FALSE(t.log().Contains("cannot be used"));
        // Shuts this game down within the round, before the next child works on the same folder.
        t.runtime().Quit();
        t.Step();
    }
}

}  // namespace
}  // namespace game
