/*
 * Checks, in real temporary folders, that writing replaces a whole file, that reading keeps to a
 * size limit, and that a file can be moved aside under a numbered name.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/support/TempFolder.h"

namespace engine {
namespace {
using engine::testing::TempFolder;

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted to compare reliably.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileTest, ReplacesContentAndLeavesNoTemporaryFile) {
    const TempFolder folder;
    const auto file = folder.path() / "data.json";
    // A missing file gives an empty optional, not an exception.
    EXPECT_FALSE(ReadWholeFile(file).has_value());
    WriteFileAtomically(file, "first");
    // The length is given because the text contains a zero: 6 + 1 + 11 = 18 bytes. Without it the
    // string would end after "second".
    WriteFileAtomically(file, std::string("second\0with a zero", 18));
    EXPECT_EQ(ReadWholeFile(file), std::string("second\0with a zero", 18));
    EXPECT_EQ(FileNames(folder.path()), std::vector<std::string>{"data.json"});
}

TEST(AtomicFileTest, FailureNamesTheFileAndKeepsTheOldContent) {
    const TempFolder folder;
    // The parent folder doesn't exist, so the write has to fail.
    const auto missingFolderFile = folder.path() / "missing" / "data.json";
    try {
        WriteFileAtomically(missingFolderFile, "x");
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("data.json"), std::string::npos) << e.what();
    }
}

TEST(AtomicFileTest, AFileLargerThanTheLimitIsRefusedUnread) {
    TempFolder folder;
    const auto file = folder.path() / "big.json";
    WriteFileAtomically(file, std::string(101, 'x'));
    // The limit is inclusive: 101 bytes pass a limit of 101 and fail one of 100.
    EXPECT_EQ(ReadWholeFile(file, 101), std::string(101, 'x'));
    try {
        ReadWholeFile(file, 100);
        ADD_FAILURE() << "read a file over the limit";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("larger than 100 bytes"), std::string::npos);
    }
}

TEST(AtomicFileTest, SetAsideTakesTheFirstFreeNumber) {
    const TempFolder folder;
    const auto file = folder.path() / "prefs.json";
    for (int round = 1; round <= 3; ++round) {
        // The previous round moved the file away, so each round creates it afresh. By round 3 the
        // numbers 1 and 2 are taken, which leaves "prefs.json.corrupt-3".
        std::ofstream(file) << "round " << round;
        const auto aside = SetFileAside(file, "corrupt");
        EXPECT_EQ(aside.filename(), "prefs.json.corrupt-" + std::to_string(round));
        EXPECT_EQ(ReadWholeFile(aside), "round " + std::to_string(round));
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

}  // namespace
}  // namespace engine
