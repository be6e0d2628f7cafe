/*
 * Checks that damaged files, leftovers and kills do not cost the player a good save or stop the
 * game from starting. The tests put raw bytes where PlayerPrefs expects its file, open a store and
 * look at the values, the log and the folder. A file that cannot be used in full is moved to a
 * numbered .corrupt name, and the store goes on with what it could read. The last tests use real
 * processes, since temporary files carry the id of their writer.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {
using engine::testing::TempFolder;

// Binary mode writes the bytes unchanged, and the unnamed stream closes before the function
// returns.
void WriteRaw(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The id of a process that has ended.
pid_t DeadProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Until waitpid has collected it, an ended child is still listed as a process and would pass
    // for a running one.
    return child;
}

TEST(PrefsFileSafetyTest, AnUnreadableFileIsSetAsideAndTheGameStartsEmpty) {
    // Each of these spoils the file as a whole: broken JSON, a root that is not an object, or a
    // number beyond a double's range. The byte string is given its length of 4, as it would
    // otherwise end at the zero byte. The last one is valid JSON and is refused for its size
    // alone.
    const std::string contents[] = {
        "",
        "{",
        "not json",
        "[1, 2]",
        "null",
        "\"text\"",
        std::string("\xff\xfe\0\x01", 4),
        R"({"zub": {"type": "int", "value": 5})",  // cut short by a crash on a bad disk
        R"({"zub": {"type": "float", "value": 1e999}})",
        // Far larger than prefs grow: reading it would stall the start for minutes.
        "{}" + std::string(kMaxReadBytes, ' '),
    };
    // A new folder for each content keeps the number in the set-aside name at 1.
    for (const auto& content : contents) {
        const TempFolder folder;
        const auto file = folder.path() / PlayerPrefs::kFileName;
        WriteRaw(file, content);
        const LogCapture log;
        PlayerPrefs prefs(file);
        EXPECT_TRUE(prefs.AllValues().empty());
        EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "prefs.json.corrupt-1"))
            << content.substr(0, 80);
        // The size is passed along because the last content is two bytes longer than
        // kMaxReadBytes.
        EXPECT_EQ(ReadWholeFile(folder.path() / "prefs.json.corrupt-1", content.size()), content);
        // The bad file was moved, not copied, so the path stays empty until the next save.
        EXPECT_FALSE(std::filesystem::exists(file));
        prefs.SetInt("zub", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(PlayerPrefs(file).GetInt("zub"), 1);
    }
}

TEST(PrefsFileSafetyTest, ASecondCorruptFileDoesNotReplaceTheFirst) {
    const TempFolder folder;
    const auto file = folder.path() / PlayerPrefs::kFileName;
    WriteRaw(file, "first");
    { PlayerPrefs prefs(file); }
    WriteRaw(file, "second");
    { PlayerPrefs prefs(file); }
    EXPECT_EQ(ReadWholeFile(folder.path() / "prefs.json.corrupt-1"), "first");
    // With corrupt-1 taken, the second file gets the next number, so the first evidence is kept.
    EXPECT_EQ(ReadWholeFile(folder.path() / "prefs.json.corrupt-2"), "second");
}

TEST(PrefsFileSafetyTest, UnusableEntriesAreDroppedAndTheRestKept) {
    const TempFolder folder;
    const auto file = folder.path() / PlayerPrefs::kFileName;
    // An entry needs exactly a type and a value that fits it. 3000000000 is above the 32-bit
    // maximum of 2147483647, and 1e300 fits a double but not a float. Such a number costs only its
    // own entry, unlike the 1e999 above, which costs the file.
    const std::string original = R"({
        "good": {"type": "int", "value": 3},
        "name": {"type": "string", "value": "ali"},
        "text number": {"type": "int", "value": "3"},
        "too big": {"type": "int", "value": 3000000000},
        "fraction": {"type": "int", "value": 1.5},
        "huge float": {"type": "float", "value": 1e300},
        "no value": {"type": "float", "value": null},
        "bare": 5,
        "bool": {"type": "bool", "value": true},
        "extra": {"type": "int", "value": 1, "more": 0}
    })";
    WriteRaw(file, original);
    const LogCapture log;
    {
        const PlayerPrefs prefs(file);
        // Two of the ten entries are kept; the eight dropped ones are each named in the log below.
        EXPECT_EQ(prefs.AllValues().size(), 2u);
        EXPECT_EQ(prefs.GetInt("good"), 3);
        EXPECT_EQ(prefs.GetString("name"), "ali");
        for (const char* key : {"text number", "too big", "fraction", "huge float", "no value",
                                "bare", "bool", "extra"}) {
            EXPECT_TRUE(log.ContainsAt(LogLevel::Error, std::string("'") + key + "'")) << key;
        }
    }
    // The original is kept aside, and the kept entries are on the disk at once.
    EXPECT_EQ(ReadWholeFile(folder.path() / "prefs.json.corrupt-1"), original);
    const PlayerPrefs again(file);
    EXPECT_EQ(again.GetInt("good"), 3);
    EXPECT_EQ(again.AllValues().size(), 2u);
}

TEST(PrefsFileSafetyTest, AFileOfManyUnusableEntriesLogsAFewLinesNotOneEach) {
    const TempFolder folder;
    const auto file = folder.path() / PlayerPrefs::kFileName;
    std::string text = "{";
    for (int i = 0; i < 5000; ++i)
        text += "\"k" + std::to_string(i) + "\": 0,";
    // The good entry comes last, so it is found only if reading goes on after the log has stopped
    // naming bad ones.
    text += "\"good\": {\"type\": \"int\", \"value\": 3}}";
    WriteRaw(file, text);
    const LogCapture log;
    const PlayerPrefs prefs(file);
    EXPECT_EQ(prefs.GetInt("good"), 3);
    EXPECT_LT(log.Lines().size(), 30u);
    // Of the 5000 bad entries 20 are named one by one, and the other 4980 share this line.
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "4980 more unusable entries"));
}

TEST(PrefsFileSafetyTest, AHalfWrittenTemporaryFileFromACrashIsIgnored) {
    const TempFolder folder;
    const auto file = folder.path() / PlayerPrefs::kFileName;
    {
        PlayerPrefs prefs(file);
        prefs.SetInt("zub", 10);
        ASSERT_TRUE(prefs.Save());
    }
    // What a save killed before its rename leaves behind, and what a writer still
    // running or another file's write has under way.
    const pid_t dead = DeadProcess();
    // The name is built from the target file, the writer's process id and a number. Only a
    // leftover of this very file whose writer has ended may be removed.
    const auto stale = folder.path() / ("prefs.json.tmp-" + std::to_string(dead) + "-0");
    // The parent process outlives this test, so its file must pass for a write still under way.
    const auto running = folder.path() / ("prefs.json.tmp-" + std::to_string(::getppid()) + "-0");
    const auto other = folder.path() / ("progress.json.tmp-" + std::to_string(dead) + "-0");
    for (const auto& temporary : {stale, running, other})
        WriteRaw(temporary, R"({"zub": {"type": "int", "va)");
    const LogCapture log;
    PlayerPrefs prefs(file);
    EXPECT_EQ(prefs.GetInt("zub"), 10);
    // Clearing up a leftover is routine and logs nothing.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(std::filesystem::exists(stale)) << "removed at the start";
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(other));
    prefs.SetInt("zub", 11);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(PlayerPrefs(file).GetInt("zub"), 11);
}

// A child process saves in a loop and is killed at an arbitrary moment; what it
// leaves must load as one whole save, never a mix and never a broken file.
TEST(PrefsFileSafetyTest, AProcessKilledWhileSavingLeavesAWholeSave) {
    const TempFolder folder;
    const auto file = folder.path() / PlayerPrefs::kFileName;
    for (int round = 0; round < 12; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs prefs(file);
            // The child never leaves this loop, so no destructor runs and what is on the disk
            // comes from Save alone. It counts on from the last saved value, which lets the rounds
            // build on each other.
            for (std::int32_t i = prefs.GetInt("counter") + 1;; ++i) {
                prefs.SetInt("counter", i);
                // The letter follows from the counter: 27 gives 27 % 26 = 1, so 'b'. With the
                // check text, this shows whether all three values come from the same save.
                prefs.SetString("payload", std::string(20000, static_cast<char>('a' + i % 26)));
                prefs.SetString("check", std::to_string(i));
                prefs.Save();
            }
        }
        // In the first round a kill before any save would leave nothing to load. In later rounds
        // the file is already there and the loop ends at once.
        while (!std::filesystem::exists(file))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The delay differs in each round, from 3 to 24 ms, to hit different moments of a save:
        // round 4 gives 3 + 28 % 23 = 8.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round % 23));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const LogCapture log;
        const PlayerPrefs prefs(file);
        // The default of -1 tells a lost save from a real counter, which starts at 1.
        const std::int32_t counter = prefs.GetInt("counter", -1);
        ASSERT_GT(counter, 0) << "round " << round;
        EXPECT_EQ(prefs.GetString("check"), std::to_string(counter));
        EXPECT_EQ(prefs.GetString("payload"),
                  std::string(20000, static_cast<char>('a' + counter % 26)));
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "prefs.json.corrupt-1"));
    }
}

}  // namespace
}  // namespace engine
