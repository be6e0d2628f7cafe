/*
 * Checks that a step touching the prefs, the database and a progress file happens whole or not at
 * all, even when a run ends halfway. The tests commit a win through a Phone, or plant a journal
 * and half-updated stores by hand, then open the folder again and read the stores back. Opening
 * has two stages: constructing the journal finishes the prefs and files of a step left behind, and
 * attaching the database finishes its counters and removes the journal. The step's id in the
 * database is what keeps a replay from adding to the counters twice.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/persistence/DatabaseFile.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/ProgressFile.h"
#include "game/persistence/SqliteConnection.h"
#include "game/persistence/StepJournal.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::RawExec;
using testing::RawRows;
using testing::TempFolder;

constexpr const char* kFile = "progress.json";

// One phone's data folder: the prefs file, the database and a progress file, opened
// the way a start of the game opens them. A new Phone on the same folder is a restart.
struct Phone {
    // Members are built in the order they are declared, so prefs and paths exist before the
    // journal that takes them. A journal file left in the folder is picked up during that
    // construction, before this body opens the database.
    explicit Phone(const fs::path& folder)
        : folder(folder),
          paths(folder, folder / "package"),
          prefs(folder / engine::PlayerPrefs::kFileName),
          journal(prefs, paths),
          file(folder / kFile) {
        // The seed is copied only into a folder without a database. Copying it on a restart too
        // would wipe the counters and the step id that the tests look for after reopening.
        if (!fs::exists(folder / "Quorel.db"))
            DatabaseFile::CopySeed(testing::ShippedSeed(), folder / "Quorel.db");
        DatabaseFile::OpenChecked(database, folder / "Quorel.db");
        journal.AttachDatabase(database);
    }

    // Reads the database by its path, not through the phone's own connection. A missing key makes
    // at(0) throw, which fails the test instead of passing for a count of 0.
    int Counter(const std::string& key) {
        return std::stoi(RawRows(folder / "Quorel.db",
                                 "SELECT Progress FROM ProgressionDAO WHERE Key = '" + key + "'")
                             .at(0)
                             .at(0));
    }
    std::optional<std::string> FileText() { return engine::ReadWholeFile(folder / kFile); }
    // An empty result means that the key has no row, which differs from a row holding an empty
    // value.
    std::vector<std::vector<std::string>> Row(const std::string& key) {
        return RawRows(folder / "Quorel.db",
                       "SELECT Value FROM PrefsDAO WHERE Key = '" + key + "'");
    }
    bool HasJournal() { return fs::exists(folder / StepJournal::kFileName); }

    fs::path folder;
    engine::Paths paths;
    engine::PlayerPrefs prefs;
    StepJournal journal;
    std::shared_ptr<SqliteConnection> database = std::make_shared<SqliteConnection>();
    ProgressFile file;
};

// A win: two prefs, two counters and a progress file.
DurableStep Win(Phone& phone, int* doneRuns = nullptr) {
    DurableStep step("win");
    // The new value is worked out when the step is built, not when it is committed: from 100 it
    // plans 108, and a win built after that plans 116. The counters below are given as amounts to
    // add instead, so the result depends on what the database holds.
    step.SetInt("zub", phone.prefs.GetInt("zub", 100) + 8);
    step.DeleteKey("word-game-progress");
    step.AddToCounter("PlayingOffline", 1);
    step.AddToCounter("DailyPlayingOffline", 1);
    step.SetPreferenceRow("QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN", "1");
    step.WriteFile(phone.file, "[\"after\"]");
    // The callback keeps the pointer, so the int it points to has to outlive the commit.
    if (doneRuns != nullptr)
        step.OnDone([doneRuns] { ++*doneRuns; });
    return step;
}

// The stores as they were before the win.
void ExpectUntouched(Phone& phone) {
    EXPECT_EQ(phone.prefs.GetInt("zub"), 100);
    EXPECT_EQ(phone.prefs.GetString("word-game-progress"), "[1,2]");
    EXPECT_EQ(phone.Counter("PlayingOffline"), 1);
    EXPECT_EQ(phone.Counter("DailyPlayingOffline"), 0);
    EXPECT_TRUE(phone.Row("QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN").empty());
    EXPECT_EQ(phone.FileText(), "[\"before\"]");
}

// The stores after exactly one win.
void ExpectWonOnce(Phone& phone) {
    // The counters are what reveal a double replay: PlayingOffline is 1 without the win, 2 after
    // it and would be 3 if the step were added twice. zub cannot show that, because a journal
    // stores the finished value 108.
    EXPECT_EQ(phone.prefs.GetInt("zub"), 108);
    EXPECT_FALSE(phone.prefs.HasKey("word-game-progress"));
    EXPECT_EQ(phone.Counter("PlayingOffline"), 2);
    EXPECT_EQ(phone.Counter("DailyPlayingOffline"), 1);
    EXPECT_EQ(phone.Row("QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN"),
              (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(phone.FileText(), "[\"after\"]");
    EXPECT_FALSE(phone.HasJournal());
}

// Stands apart as a void function because ASSERT_TRUE returns from the function it is in, which a
// constructor does not allow. The Phone goes away at the end, leaving the saved stores in the
// folder for the next one to open.
void PrepareBeforeTheWin(const fs::path& folder) {
    Phone phone(folder);
    phone.prefs.SetInt("zub", 100);
    phone.prefs.SetString("word-game-progress", "[1,2]");
    ASSERT_TRUE(phone.prefs.Save());
    ASSERT_TRUE(phone.file.WriteNow("[\"before\"]"));
}

struct StepJournalTest : ::testing::Test {
    StepJournalTest() { PrepareBeforeTheWin(folder.path()); }
    TempFolder folder;
    engine::LogCapture log;
};

TEST_F(StepJournalTest, ACommittedStepIsInEveryStoreWithItsIdAndLeavesNoJournal) {
    int doneRuns = 0;
    {
        // The block ends the first phone before the restart, so the second one has to get its
        // values from the folder.
        Phone phone(folder.path());
        ASSERT_TRUE(phone.journal.Commit(Win(phone, &doneRuns)));
        EXPECT_EQ(doneRuns, 1);
        EXPECT_FALSE(phone.prefs.HasUnsavedChanges()) << "saved at once, not at the frame's end";
        EXPECT_FALSE(phone.journal.HasFailed());
    }
    Phone restarted(folder.path());
    ExpectWonOnce(restarted);
    const std::string id = restarted.prefs.GetString(StepJournal::kIdKey);
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(RawRows(folder.path() / "Quorel.db",
                      "SELECT Value FROM PrefsDAO WHERE Key = 'durable-step'"),
              (std::vector<std::vector<std::string>>{{id}}));

    // The next step has a newer id in both stores.
    ASSERT_TRUE(restarted.journal.Commit(Win(restarted)));
    // Ids are stored as text but compared as numbers, since as text "9" would be greater than
    // "10".
    EXPECT_GT(std::stoll(restarted.prefs.GetString(StepJournal::kIdKey)), std::stoll(id));
    EXPECT_EQ(restarted.Counter("PlayingOffline"), 3);
}

// A run killed after the journal was written and some of the stores had the step: the
// next start finishes it, and a store that had its part does not get it twice.
TEST_F(StepJournalTest, AStepCutAtAnyPointIsFinishedOnceAtTheNextStart) {
    // A prefs entry with a key and no value deletes that key. Prefs entries hold finished values,
    // so writing 108 a second time changes nothing, while counter entries hold amounts to add and
    // go wrong if applied twice.
    const std::string journal = R"({"id": 41, "what": "win",
        "prefs": [{"key": "zub", "int": 108}, {"key": "word-game-progress"}],
        "counters": [{"key": "PlayingOffline", "add": 1}, {"key": "DailyPlayingOffline", "add": 1}],
        "rows": [{"key": "QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN", "value": "1"}],
        "files": [{"name": "progress.json", "text": "[\"after\"]"}]})";
    // The cases follow the order in which the stores receive a step: database, prefs, files. Each
    // case has one more store done than the case before it.
    const struct {
        const char* cut;
        bool counters;  // the stores that had the step when the run was killed
        bool prefs;
        bool file;
    } cases[] = {
        {"after the journal", false, false, false},
        {"after the counters", true, false, false},
        {"after the prefs", true, true, false},
        {"after the file, before the journal was removed", true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cut);
        TempFolder phoneFolder;
        PrepareBeforeTheWin(phoneFolder.path());
        // The unnamed stream closes at the end of this statement, so the whole text is in the file
        // before a phone opens it.
        std::ofstream(phoneFolder.path() / StepJournal::kFileName) << journal;
        if (c.counters) {
            // Stands in for the database's share of the step, including its id. PlayingOffline
            // goes from 1 to 2 here; without the row holding 41, the restart would add once more
            // and give 3.
            RawExec(phoneFolder.path() / "Quorel.db",
                    "UPDATE ProgressionDAO SET Progress = Progress + 1 WHERE Key IN "
                    "('PlayingOffline', 'DailyPlayingOffline');"
                    "INSERT OR REPLACE INTO PrefsDAO VALUES "
                    "('QUANTITY_OF_WATCHING_AD_FOR_FREE_COIN', '1'), ('durable-step', '41');");
        }
        if (c.prefs) {
            // The id is saved together with the values it vouches for, as a finished prefs part
            // would leave them.
            engine::PlayerPrefs prefs(phoneFolder.path() / engine::PlayerPrefs::kFileName);
            prefs.SetInt("zub", 108);
            prefs.DeleteKey("word-game-progress");
            prefs.SetString(StepJournal::kIdKey, "41");
            ASSERT_TRUE(prefs.Save());
        }
        if (c.file)
            engine::WriteFileAtomically(phoneFolder.path() / kFile, "[\"after\"]");

        Phone restarted(phoneFolder.path());
        ExpectWonOnce(restarted);
        // A later start has nothing left to do.
        Phone again(phoneFolder.path());
        ExpectWonOnce(again);
    }
}

// The database opens a frame after the start: until then the unfinished step's
// counters wait, while its prefs and files are finished at once.
TEST_F(StepJournalTest, TheCountersOfAnUnfinishedStepWaitForTheDatabase) {
    std::ofstream(folder.path() / StepJournal::kFileName)
        << R"({"id": 7, "what": "win", "prefs": [{"key": "zub", "int": 108}],
               "counters": [{"key": "PlayingOffline", "add": 1}], "files": []})";
    // Built by hand because a Phone attaches the database in its constructor, and the state before
    // that is what matters here.
    engine::Paths paths(folder.path(), folder.path() / "package");
    engine::PlayerPrefs prefs(folder.path() / engine::PlayerPrefs::kFileName);
    StepJournal journal(prefs, paths);
    EXPECT_EQ(prefs.GetInt("zub"), 108);
    // The file has to stay, since it still holds the counter change that no store has received.
    EXPECT_TRUE(fs::exists(folder.path() / StepJournal::kFileName));
    // This step touches prefs alone and would need no journal of its own, yet it is refused as
    // well. Letting it through would set zub to 88 while the older step is still open.
    DurableStep hint("hint");
    hint.SetInt("zub", 88);
    EXPECT_FALSE(journal.Commit(std::move(hint))) << "nothing new before the old step is whole";

    auto database = std::make_shared<SqliteConnection>();
    DatabaseFile::OpenChecked(database, folder.path() / "Quorel.db");
    // Attaching adds the waiting 1 to the stored 1, and with nothing left to do the journal is
    // removed.
    journal.AttachDatabase(database);
    EXPECT_FALSE(fs::exists(folder.path() / StepJournal::kFileName));
    EXPECT_EQ(RawRows(folder.path() / "Quorel.db",
                      "SELECT Progress FROM ProgressionDAO WHERE Key = 'PlayingOffline'"),
              (std::vector<std::vector<std::string>>{{"2"}}));
}

TEST_F(StepJournalTest, WhenTheJournalOrTheDatabaseCannotBeWrittenNothingOfTheStepHappens) {
    for (const char* broken : {"journal", "database"}) {
        SCOPED_TRACE(broken);
        TempFolder phoneFolder;
        PrepareBeforeTheWin(phoneFolder.path());
        // The phone opens while everything still works, so the failure meets the commit and not
        // the start.
        Phone phone(phoneFolder.path());
        if (std::string(broken) == "journal") {
            // Nothing can be renamed over a folder.
            fs::create_directory(phoneFolder.path() / StepJournal::kFileName);
        } else {
            // SQLite now refuses writes on this connection, while the checks that go by path can
            // still read.
            phone.database->Execute({"PRAGMA query_only = 1", {}});
        }
        int doneRuns = 0;
        EXPECT_FALSE(phone.journal.Commit(Win(phone, &doneRuns)));
        EXPECT_EQ(doneRuns, 0) << "nothing is paid";
        EXPECT_TRUE(phone.journal.HasFailed());
        ExpectUntouched(phone);
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "did not happen"));
        // Here the journal was already written when the database refused, so it has to be removed
        // again: left behind, it would make the next start carry out a step that was reported as
        // failed. The journal case is left out because a folder sits at that path and HasJournal
        // would find it.
        if (std::string(broken) == "database") {
            EXPECT_FALSE(phone.HasJournal());
            Phone restarted(phoneFolder.path());
            ExpectUntouched(restarted);
        }
    }
}

// The journal and the database took the step but the prefs cannot be saved: the step
// holds, the next start finishes it, and no later step starts before it is whole.
TEST_F(StepJournalTest, AStepWhosePrefsCannotBeSavedHoldsAndLaterStepsWaitForIt) {
    const fs::path prefsFile = folder.path() / engine::PlayerPrefs::kFileName;
    const fs::path keptPrefs = folder.path() / "prefs.kept";
    {
        Phone phone(folder.path());
        // Nothing can be renamed over a folder: from now on every save fails.
        fs::rename(prefsFile, keptPrefs);
        fs::create_directory(prefsFile);
        int doneRuns = 0;
        // The result is true although the prefs file could not be written: the journal and the
        // database have the step, so the next start can finish it. The callback therefore runs,
        // and the prefs in memory already show 108.
        EXPECT_TRUE(phone.journal.Commit(Win(phone, &doneRuns)));
        EXPECT_EQ(doneRuns, 1);
        EXPECT_EQ(phone.prefs.GetInt("zub"), 108);
        EXPECT_TRUE(phone.HasJournal());
        EXPECT_TRUE(phone.journal.HasFailed());
        EXPECT_FALSE(phone.journal.Commit(Win(phone))) << "refused while the first is not whole";
        EXPECT_EQ(phone.Counter("PlayingOffline"), 2);
    }
    // The run ended without saving its prefs: the next start has the whole win, once.
    fs::remove(prefsFile);
    fs::rename(keptPrefs, prefsFile);
    Phone restarted(folder.path());
    ExpectWonOnce(restarted);
}

TEST_F(StepJournalTest, AJournalThatCannotBeTrustedIsKeptAsideAndNothingOfItIsReplayed) {
    // In order: a text that breaks off, a file name leading out of the data folder, an id far
    // beyond 64 bits, a value of 2^32 that does not fit a 32-bit int, and an array in place of an
    // object. The absent "rows" is not the reason for rejection, since an earlier test replays a
    // journal without it.
    for (const char* text : {
             "{\"id\": 3, \"what\": \"win\", \"prefs\": [",
             R"({"id": 3, "what": "win", "prefs": [], "counters": [],
                 "files": [{"name": "../outside.json", "text": "x"}]})",
             R"({"id": 1e300, "what": "win", "prefs": [], "counters": [], "files": []})",
             R"({"id": 3, "what": "win", "prefs": [{"key": "zub", "int": 4294967296}],
                 "counters": [], "files": []})",
             R"([1, 2, 3])",
         }) {
        SCOPED_TRACE(text);
        TempFolder phoneFolder;
        PrepareBeforeTheWin(phoneFolder.path());
        std::ofstream(phoneFolder.path() / StepJournal::kFileName) << text;
        Phone phone(phoneFolder.path());
        ExpectUntouched(phone);
        EXPECT_FALSE(fs::exists(phoneFolder.path().parent_path() / "outside.json"));
        // The text is moved to another name, not deleted, which also frees the journal's own name
        // for later steps.
        EXPECT_TRUE(fs::exists(phoneFolder.path() / "durable-step.json.corrupt-1"));
        EXPECT_FALSE(phone.HasJournal());
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "cannot be read"));
    }
}

TEST_F(StepJournalTest, AStepOfOneStoreNeedsNoJournal) {
    Phone phone(folder.path());
    // Both keys live in the prefs, so a single save covers them and no second store can fall out
    // of step.
    DurableStep hint("hint");
    hint.SetInt("zub", 80);
    hint.SetString("word-game-progress", "[1,2,3]");
    ASSERT_TRUE(phone.journal.Commit(std::move(hint)));
    EXPECT_EQ(phone.prefs.GetInt("zub"), 80);
    EXPECT_TRUE(phone.prefs.HasUnsavedChanges()) << "saved with the frame, as any prefs change";
    EXPECT_FALSE(phone.prefs.HasKey(StepJournal::kIdKey));

    DurableStep counters("counters");
    counters.AddToCounter("ExtraWordFound", 2);
    ASSERT_TRUE(phone.journal.Commit(std::move(counters)));
    EXPECT_EQ(phone.Counter("ExtraWordFound"), 2);
    EXPECT_FALSE(phone.HasJournal());
}

TEST_F(StepJournalTest, ChangesOfOneKeyInOneStepBuildOnEachOther) {
    Phone phone(folder.path());
    DurableStep step("season win");
    // The second SetInt builds on the planned 350 and ends at 358. Starting from the stored 100
    // would give 108 and lose the 250, because the prefs do not change until the commit.
    step.SetInt("zub", 100 + 250);
    ASSERT_EQ(step.PlannedInt("zub"), 350);
    step.SetInt("zub", *step.PlannedInt("zub") + 8);
    // A key the step has not set gives nullopt, so it cannot be mistaken for a planned 0.
    EXPECT_EQ(step.PlannedInt("gem"), std::nullopt);
    EXPECT_EQ(step.Prefs().size(), 1u);
    ASSERT_TRUE(phone.journal.Commit(std::move(step)));
    EXPECT_EQ(phone.prefs.GetInt("zub"), 358);
}

}  // namespace
}  // namespace game
