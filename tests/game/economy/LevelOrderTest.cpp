/*
 * Tests how LevelOrderNumber picks one of the numbered order tables, loads it, and turns a level
 * into a position in it. LevelOrderRig prepares the package files and boots the game; the
 * component then loads its table over the following frames, so tests wait for the orders or step
 * frames before reading them. Small tables written by the test make the positions easy to count,
 * while the tests without tables use the shipped content. Preferences and legacy rows must be in
 * place before Start, because they decide which table is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/persistence/CPrefsManager.h"
#include "tests/game/economy/EconomyTestRuntime.h"

namespace game {
namespace {

struct LevelOrderRig {
    testing::EconomyTestRuntime rig;
    LevelOrderNumber* order = nullptr;

    // With `tables`, the catalogue holds only these level-order tables.
    void Start(const std::vector<std::pair<std::string, std::string>>& tables = {}) {
        // The catalogue is replaced before Install because the component under test is eager and
        // looks up its table through it.
        if (!tables.empty()) {
            nlohmann::json catalog = nlohmann::json::array();
            for (const auto& [key, text] : tables) {
                const std::string path = "content/level-orders/" + key + ".json";
                rig.core.WritePackageFile(path, text);
                catalog.push_back(
                    {{"key", key}, {"labels", {"LevelOrders"}}, {"type", "text"}, {"path", path}});
            }
            rig.core.WritePackageFile("catalog/content.json", catalog.dump());
            rig.core.InstallAssets();
        }
        rig.SeedPrefsRows({});
        rig.Install([](engine::Container& c) {
            c.Bind<LevelOrderNumber>().FromNewComponentOnRoot().Eager();
        });
        order = &rig.Container().Resolve<LevelOrderNumber>();
    }
    // Gives false when the wait ends without a table, which one of the cases below expects.
    bool WaitForOrders() {
        return rig.test.RunUntil([this] { return order->Orders().has_value(); });
    }
};

TEST(LevelOrderNumberTest, GetRandomIdCountsPlacesBlockByBlock) {
    LevelOrderRig l;
    l.rig.test.prefs().SetInt("level-order", 7);
    l.Start({{"7", "[[2, 1], [1, 2]]"}, {"8", "[[50, 3], [], [50]]"}});
    ASSERT_TRUE(l.WaitForOrders());
    EXPECT_EQ(l.order->Orders(), (std::vector<int>{2, 1, 1, 2}));
    // Levels run in blocks of 50, and the id is the 1-based position of the level's place in the
    // flattened table. Level 52 is place 2 of block 1, so it takes the second 2 in {2, 1, 1, 2},
    // at position 4.
    const struct {
        int level;
        int id;
    } cases[] = {
        {1, 2}, {51, 3}, {2, 1}, {52, 4}, {3, 1},  // no place 3 at all
        {0, 2}, {-3, 2},                           // below 1: level 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(l.order->GetRandomId(c.level), c.id) << c.level;
    EXPECT_TRUE(l.rig.test.log().ContainsAt(engine::LogLevel::Warning, "level -3 does not exist"));
    // Level 3 falls back to 1 because its place is nowhere in the table; that is not the case of
    // running past the last block, so this warning must not appear.
    EXPECT_FALSE(l.rig.test.log().Contains("past the"));

    l.order->Set(8);
    // The old table with its four entries stays readable until the new one arrives, so the wait
    // looks for the new size and not just for a value.
    ASSERT_TRUE(l.rig.test.RunUntil([&l] { return l.order->Orders()->size() == 3; }));
    EXPECT_EQ(l.rig.test.prefs().GetInt("level-order"), 8);
    // Place 50 ends a block: level 50 is block 0, level 100 block 1.
    EXPECT_EQ(l.order->GetRandomId(50), 1);
    // Flattened, the table is {50, 3, 50}, and the empty row adds nothing. Blocks are counted by
    // occurrences of the place, so block 1 finds the second 50 at position 3 and not an empty row.
    EXPECT_EQ(l.order->GetRandomId(100), 3);
    EXPECT_EQ(l.order->GetRandomId(150), 3);  // past the table: its last block again
}

TEST(LevelOrderNumberTest, LevelsPastTheStoredOnesRepeatTheLastBlockOfTheOrder) {
    LevelOrderRig l;
    l.rig.test.prefs().SetInt("level-order", 7);
    // Two blocks of a table with the places 1 and 2; a third block exists for neither.
    l.Start({{"7", "[[2, 1], [1, 2]]"}});
    ASSERT_TRUE(l.WaitForOrders());
    // Level 1002 is place 2 of block 20, but the table holds just two 2s, so the last of them
    // answers: position 4.
    const struct {
        int level;
        int id;
    } cases[] = {
        {101, 3}, {102, 4},   // block 2: the second (last) block's levels
        {151, 3}, {1002, 4},  // and so on, block after block
        {51, 3},  {52, 4},    // the last block itself is unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(l.order->GetRandomId(c.level), c.id) << c.level;
    const auto lines = l.rig.test.log().Lines();
    // Four of the levels above lie past the table, yet the warning is written once.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::LogLine& line) {
                                return line.text.find("is past the 4 stored levels") !=
                                       std::string::npos;
                            }),
              1);
}

TEST(LevelOrderNumberTest, BeforeTheTableIsLoadedEveryLevelIsOne) {
    LevelOrderRig l;
    l.Start();
    EXPECT_FALSE(l.order->Orders().has_value());
    // No frame has been stepped since the boot, so the table cannot be relied on yet and the
    // fallback id 1 answers.
    EXPECT_EQ(l.order->GetRandomId(37), 1);
    EXPECT_TRUE(l.rig.test.log().ContainsAt(engine::LogLevel::Warning, "before the level order"));
}

TEST(LevelOrderNumberTest, TheNumberComesFromTheKeyThenTheLegacyRowThenChance) {
    const struct Case {
        const char* name;
        std::optional<int> key;
        std::optional<std::string> row;
        std::optional<int> num;  // empty: random in 1..50
        bool loads;
        const char* log;
    } cases[] = {
        {"stored key", 12, "33", 12, true, nullptr},
        {"legacy row", std::nullopt, "33", 33, true, nullptr},
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt, true, nullptr},
        {"empty legacy row", std::nullopt, "", std::nullopt, true, nullptr},
        {"legacy row out of range", std::nullopt, "77", std::nullopt, true, "77 names no table"},
        {"stored key out of range", 0, std::nullopt, std::nullopt, true, "0 names no table"},
        {"legacy row not a number", std::nullopt, "abc", 0, false, "'abc'"},
    };
    // A valid key beats the row, and a number outside 1..50 is logged and replaced by a random
    // one. An empty row counts as nothing stored, while text that is no number leaves Num at 0,
    // loads nothing and writes no key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelOrderRig l;
        if (c.key)
            l.rig.test.prefs().SetInt("level-order", *c.key);
        if (c.row)
            l.rig.SeedPrefsRows({{"LevelOrderNumber", *c.row}});
        l.Start();
        EXPECT_EQ(l.WaitForOrders(), c.loads);
        if (c.num) {
            EXPECT_EQ(l.order->Num(), *c.num);
        } else {
            EXPECT_GE(l.order->Num(), 1);
            EXPECT_LE(l.order->Num(), 50);
        }
        if (c.loads) {
            EXPECT_EQ(l.rig.test.prefs().GetInt("level-order"), l.order->Num());
            // The random cases have no fixed table to compare with, so the shipped file for
            // whatever number was chosen is read and flattened row by row.
            std::ifstream file(std::string(QUOREL_ASSETS_DIR) + "/content/level-orders/" +
                               std::to_string(l.order->Num()) + ".json");
            std::vector<int> flat;
            for (const auto& row : nlohmann::json::parse(file).get<std::vector<std::vector<int>>>())
                flat.insert(flat.end(), row.begin(), row.end());
            EXPECT_EQ(l.order->Orders(), flat);
        } else {
            EXPECT_FALSE(l.rig.test.prefs().HasKey("level-order"));
        }
        if (c.log) {
            EXPECT_TRUE(l.rig.test.log().ContainsAt(engine::LogLevel::Error, c.log));
        }
    }
}

TEST(LevelOrderNumberTest, SetRefusesANumberThatNamesNoTable) {
    LevelOrderRig l;
    l.rig.test.prefs().SetInt("level-order", 5);
    l.Start();
    ASSERT_TRUE(l.WaitForOrders());
    // 0 and 51 lie just outside the valid range of 1 to 50. A refusal must leave both the number
    // in use and the stored key at 5.
    for (const int bad : {0, 51, -1}) {
        l.order->Set(bad);
        EXPECT_EQ(l.order->Num(), 5);
        EXPECT_EQ(l.rig.test.prefs().GetInt("level-order"), 5);
    }
    EXPECT_TRUE(l.rig.test.log().ContainsAt(engine::LogLevel::Error, "refused level order 51"));
}

TEST(LevelOrderNumberTest, ABrokenTableKeepsWhatWasLoaded) {
    LevelOrderRig l;
    l.rig.test.prefs().SetInt("level-order", 1);
    l.Start({{"1", "[[1, 2]]"}, {"2", "{\"not\": \"a table\"}"}});
    ASSERT_TRUE(l.WaitForOrders());
    l.order->Set(2);
    // A failed load changes nothing in the orders that could be waited for, so a fixed number of
    // frames gives it time to finish.
    l.rig.test.StepFrames(5);
    EXPECT_EQ(l.order->Orders(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(l.rig.test.log().ContainsAt(engine::LogLevel::Error, "level order 2 is not"));
    l.order->Set(3);  // no such asset
    l.rig.test.StepFrames(5);
    EXPECT_EQ(l.order->Orders(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(l.rig.test.log().ContainsAt(engine::LogLevel::Error, "could not be loaded"));
}

TEST(LevelOrderNumberTest, ATableWithNumbersBeyondAnIntIsRefused) {
    // The values are too large for an int, fractional, and 2^63, one more than a signed 64-bit
    // integer holds; the last table is a flat list instead of rows. A plain JSON conversion to int
    // would quietly turn 2.5 into 2, so the refusal has to come from a check of the numbers.
    for (const char* table : {"[[1e10]]", "[[1, 2.5]]", "[[9223372036854775808]]", "[1]"}) {
        SCOPED_TRACE(table);
        LevelOrderRig l;
        l.rig.test.prefs().SetInt("level-order", 1);
        l.Start({{"1", table}});
        l.rig.test.StepFrames(10);
        EXPECT_FALSE(l.order->Orders().has_value());
        EXPECT_TRUE(l.rig.test.log().ContainsAt(engine::LogLevel::Error, "level order 1 is not"));
    }
}

}  // namespace
}  // namespace game
