/*
 * Tests saving and loading of a progress file, with writes that may still be pending when Save
 * returns. Flush or the destructor is the point after which the file, or the log of a failed
 * write, can be checked. Load hands the parsed JSON to a callback and reports one of three states;
 * content it cannot use is moved to a numbered backup instead of being deleted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "game/persistence/ProgressFile.h"
#include "tests/game/persistence/PersistenceTestSupport.h"

namespace game {
namespace {

namespace fs = std::filesystem;

TEST(ProgressFile, TheLastOfManyQuickSavesIsWhatTheFileHolds) {
    testing::TempFolder folder;
    const fs::path path = folder.path() / "progress.json";
    {
        ProgressFile file(path);
        // Saves come faster than they need to be written; what counts is that an older text never
        // lands after a newer one.
        for (int i = 0; i <= 500; ++i)
            file.Save("[" + std::to_string(i) + "]");
        file.Flush();
        EXPECT_EQ(engine::ReadWholeFile(path), "[500]");
        // Deliberately without Flush, so that only the destructor can bring this text to disk.
        file.Save("[501]");
    }  // the destructor waits for the pending write
    EXPECT_EQ(engine::ReadWholeFile(path), "[501]");
    // Only the file itself: no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(ProgressFile, LoadTellsMissingUsableAndSetAsideApart) {
    struct Case {
        const char* name;
        // Without a value no file is written; an empty string writes an empty file, which is a
        // different case.
        std::optional<std::string> content;
        ProgressFileState state;
    };
    // The object case is sound JSON and fails only in the callback, where converting it to a
    // vector throws; Load has to treat that like a parse error. The oversized case is still valid
    // JSON, since spaces may follow the array, and is three bytes over kMaxReadBytes, so its size
    // alone sets it aside.
    const Case cases[] = {
        {"no file", std::nullopt, ProgressFileState::Missing},
        {"an array of numbers", "[1,2]", ProgressFileState::Usable},
        {"half a JSON text", "[1,", ProgressFileState::SetAside},
        {"valid JSON of another shape", "{\"a\":1}", ProgressFileState::SetAside},
        {"an empty file", "", ProgressFileState::SetAside},
        // Reading and parsing it would stall the start for minutes.
        {"larger than any progress file", "[1]" + std::string(engine::kMaxReadBytes, ' '),
         ProgressFileState::SetAside},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder folder;
        const fs::path path = folder.path() / "progress.json";
        if (c.content)
            engine::WriteFileAtomically(path, *c.content);
        // Starts after the file is prepared, so the log shows what Load reports.
        engine::LogCapture log;
        ProgressFile file(path);
        std::vector<int> parsed;
        const ProgressFileState state =
            file.Load([&](const nlohmann::json& json) { parsed = json.get<std::vector<int>>(); });
        EXPECT_EQ(state, c.state);
        if (state == ProgressFileState::Usable) {
            EXPECT_EQ(parsed, (std::vector<int>{1, 2}));
        }
        if (state == ProgressFileState::SetAside) {
            // The player's file is kept aside untouched, and says so in the log.
            EXPECT_FALSE(fs::exists(path));
            // The content's own size is passed along because the largest case is longer than
            // kMaxReadBytes.
            EXPECT_EQ(engine::ReadWholeFile(path.string() + ".corrupt-1", c.content->size()),
                      c.content);
            EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "progress.json.corrupt-1"));
            // A second bad file does not replace the first backup.
            engine::WriteFileAtomically(path, "again");
            // The first file was moved away, so "again" is a new bad file at the same path and
            // gets the next free number, 2.
            EXPECT_EQ(file.Load([](const nlohmann::json&) {}), ProgressFileState::SetAside);
            EXPECT_EQ(engine::ReadWholeFile(path.string() + ".corrupt-2"), "again");
        }
    }
}

TEST(ProgressFile, AFailedWriteIsLoggedAndTheNextSaveTriesAgain) {
    testing::TempFolder folder;
    // The parent folder does not exist yet, which makes the first write fail.
    const fs::path path = folder.path() / "missing-folder" / "progress.json";
    engine::LogCapture log;
    ProgressFile file(path);
    file.Save("[1]");
    // Returns although the write failed; without it the log could be checked before the attempt
    // was made.
    file.Flush();
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "ProgressFile: cannot create"));
    fs::create_directories(path.parent_path());
    // The same object recovers once the folder exists, and the file holds the new text, not the
    // one that failed.
    file.Save("[2]");
    file.Flush();
    EXPECT_EQ(engine::ReadWholeFile(path), "[2]");
}

}  // namespace
}  // namespace game
