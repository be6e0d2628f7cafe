/*
 * Loads the catalogue fixtures from disk and checks both the lookups and the log lines the load
 * leaves behind. The fixture starts a log capture, loads the folder and hands both to its tests,
 * so one load serves the checks on lookups, skipped entries and duplicates. The remaining tests
 * make catalogues of their own, from a text built in memory and from a folder that does not exist.
 */
#include "engine/assets/AssetCatalog.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"

namespace engine {
namespace {

const std::filesystem::path kFixtures = QUOREL_ASSET_FIXTURES;

// Reduces entries to their paths, so that a failed comparison prints readable text instead of
// pointers.
std::vector<std::string> Paths(const std::vector<const AssetEntry*>& entries) {
    std::vector<std::string> paths;
    for (const AssetEntry* entry : entries)
        paths.push_back(entry->path);
    return paths;
}

class AssetCatalogTest : public ::testing::Test {
protected:
    AssetCatalogTest() : catalog_(AssetCatalog::LoadFolder(kFixtures / "catalog")) {}
    LogCapture log_;  // first, so it sees the load
    AssetCatalog catalog_;
};

// The order of the keys asked for does not matter, but the order of the results does. Another key
// can only narrow the answer: "Male_1" gives two sprites, adding "Face" leaves one, and "Face"
// with "Fullbody" gives none because no single entry carries both. With no keys at all, the type
// alone decides.
TEST_F(AssetCatalogTest, LocateReturnsTheEntriesOfTheTypeThatCarryEveryKeyInCatalogueOrder) {
    using T = AssetType;
    struct Case {
        std::vector<std::string> keys;
        AssetType type;
        std::vector<std::string> paths;
    };
    const std::vector<Case> cases = {
        {{"quests"}, T::Text, {"texts/quests.json"}},
        {{"quests"}, T::Sprite, {}},
        {{"Cross"}, T::Sprite, {"sprites/Cross.svg"}},
        {{"Cross"}, T::Text, {"texts/cross.txt"}},
        {{"Cross", "Icon"}, T::Sprite, {"sprites/Cross.svg"}},
        {{"Icon", "Cross"}, T::Sprite, {"sprites/Cross.svg"}},
        // A label is a key too, and files merge in name order.
        {{"Icon"}, T::Sprite, {"sprites/Cross.svg", "sprites/Tick.svg"}},
        {{"Male_1"}, T::Sprite, {"sprites/Male_1_face.svg", "sprites/Male_1_body.png"}},
        {{"Male_1", "Avatar"}, T::Sprite, {"sprites/Male_1_face.svg", "sprites/Male_1_body.png"}},
        {{"Male_1", "Avatar", "Face"}, T::Sprite, {"sprites/Male_1_face.svg"}},
        {{"Male_1", "Avatar", "Fullbody"}, T::Sprite, {"sprites/Male_1_body.png"}},
        {{"Male_1", "Icon"}, T::Sprite, {}},
        {{"Face", "Fullbody"}, T::Sprite, {}},
        {{"SquareBlue", "Ui", "Btn"},
         T::Sprite,
         {"sprites/SquareBlue.svg", "sprites/SquareBlue2.svg"}},
        {{"1", "LevelOrders"}, T::Text, {"texts/order-1.json"}},
        {{"Map"}, T::Template, {"Prefabs/Map/Tile", "Prefabs/Map/Ghost"}},
        {{"click"}, T::Audio, {}},  // keys are case-sensitive
        {{}, T::Audio, {"audio/Click.WAV"}},
        {{"last-good"}, T::Text, {"texts/quests.json"}},
    };
    for (const auto& c : cases) {
        // Joined only for the failure message, which has to tell which row of the table went
        // wrong.
        std::string keys;
        for (const auto& k : c.keys)
            keys += k + " ";
        EXPECT_EQ(Paths(catalog_.Locate(c.keys, c.type)), c.paths) << keys << AssetTypeName(c.type);
    }
}

TEST_F(AssetCatalogTest, BadFilesAndEntriesAreLoggedAndSkipped) {
    EXPECT_TRUE(log_.ContainsAt(LogLevel::Error, "05-broken.json skipped, not valid JSON"));
    EXPECT_TRUE(log_.ContainsAt(LogLevel::Error,
                                "07-not-an-array.json skipped: it must hold a JSON array"));
    // Entry numbers count from 0 within the file, and each text is just the part of the log line
    // that must be there.
    const char* reasons[] = {
        "entry 0 skipped: 'type' is missing",
        "entry 1 skipped: 'type' must be",
        "entry 2 skipped: 'path' must be a relative path inside the package",
        "entry 3 skipped: 'path' must be a relative path inside the package",
        "entry 4 skipped: 'key' must be a non-empty text",
        "entry 5 skipped: 'labels' must be an array of non-empty texts",
        "entry 6 skipped: unknown field 'lables'",
        "entry 7 skipped: an entry must be an object",
    };
    for (const char* reason : reasons) {
        EXPECT_TRUE(log_.ContainsAt(LogLevel::Error, std::string("30-bad-entries.json, ") + reason))
            << reason;
    }
    EXPECT_FALSE(log_.Contains("README"));
    // An exact count, so a good entry added to the fixtures has to be counted here too. The first
    // and last entries pin the merge order of the files.
    EXPECT_EQ(catalog_.Entries().size(), 16u);
    EXPECT_EQ(catalog_.Entries().front().catalogFile, "10-main.json");
    EXPECT_EQ(catalog_.Entries().back().key, "last-good");
}

TEST_F(AssetCatalogTest, SameKeyAndLabelSetOfOneTypeIsReportedAsADuplicate) {
    // A duplicate is reported but not dropped: the lookup table above still expects both
    // SquareBlue sprites.
    EXPECT_TRUE(log_.ContainsAt(
        LogLevel::Warning,
        "sprite 'SquareBlue' [\"Btn\",\"Ui\"] in 20-more.json duplicates the one in 10-main.json"));
    // Same key and labels as a sprite, but a text: not a duplicate.
    EXPECT_FALSE(log_.Contains("'Cross'"));
    // Same key, other labels: not a duplicate.
    EXPECT_FALSE(log_.Contains("'Male_1'"));
}

TEST(AssetCatalogFileTest, AFileOfManyBadEntriesLogsAFewLinesNotOneEach) {
    const LogCapture log;
    std::string text = "[";
    // Each round leaves a trailing comma, and the 1 added after the loop closes the array
    // properly. That makes 1001 entries, none of them an object.
    for (int i = 0; i < 1000; ++i)
        text += "1,";
    text += "1]";
    AssetCatalog catalog;
    catalog.AddFile(text, "many.json");
    EXPECT_LT(log.Lines().size(), 30u);
    // 1001 entries less the 981 summed up here leaves 20 that are reported one by one.
    EXPECT_TRUE(
        log.ContainsAt(LogLevel::Error, "981 more entries of asset catalogue file many.json"));
}

// A missing folder does not throw; the caller gets a usable catalogue without entries, and the log
// is the only sign of the failure.
TEST(AssetCatalogFileTest, AMissingFolderGivesAnEmptyCatalogueAndAnErrorLine) {
    const LogCapture log;
    const AssetCatalog catalog = AssetCatalog::LoadFolder(kFixtures / "no-such-folder");
    EXPECT_TRUE(catalog.Entries().empty());
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "no-such-folder"));
}

}  // namespace
}  // namespace engine
