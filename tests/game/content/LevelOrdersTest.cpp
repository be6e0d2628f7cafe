/*
 * Checks the level-order tables, each a JSON array of groups of integers that reorders the stored
 * word-game levels. Flatten turns a table into one list of positions, and StoredLevel looks a
 * player-facing level up in it. The main test first proves that every block of fifty is a
 * permutation, then that the lookup as a whole reaches each stored level once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "tests/game/content/ContentFiles.h"

namespace {

using content_test::LoadContent;

constexpr int kTables = 50;
constexpr int kBlock = 50;

// Groups are joined in order, so their sizes have no effect on positions. The values must already
// be known to be integers, since get<int> would cut 2.5 down to 2.
std::vector<int> Flatten(const nlohmann::json& table) {
    std::vector<int> orders;
    for (const auto& group : table) {
        for (const auto& value : group) {
            orders.push_back(value.get<int>());
        }
    }
    return orders;
}

// The stored level a player-facing level maps to, as the level-order reader finds it: the
// (g + 1)-th position holding r, where L = 50 g + r with r in 1..50; 0 when there is none (the
// game then falls back to level 1).
int StoredLevel(const std::vector<int>& orders, int level) {
    int r = level % kBlock;
    int g = level / kBlock;
    // Multiples of 50 belong to the block before: level 100 gives r = 0, g = 2, which becomes r =
    // 50, g = 1, the second 50.
    if (r == 0) {
        r = kBlock;
        g -= 1;
    }
    for (std::size_t p = 0; p < orders.size(); ++p) {
        // The decrement runs only on a match, so g counts the occurrences still to skip. Level 53
        // has r = 3, g = 1: the first 3 lowers g to 0 and the second is the answer.
        if (orders[p] == r && g-- == 0) {
            return static_cast<int>(p) + 1;
        }
    }
    return 0;
}

TEST(LevelOrders, EveryTableMapsEachStoredLevelOnce) {
    const auto storedLevels = static_cast<int>(LoadContent("offline-word-game-levels").size());
    ASSERT_EQ(storedLevels % kBlock, 0);
    for (int t = 1; t <= kTables; ++t) {
        SCOPED_TRACE("table " + std::to_string(t));
        const auto table = LoadContent(std::to_string(t), {"LevelOrders"});
        ASSERT_TRUE(table.is_array());
        for (const auto& group : table) {
            ASSERT_TRUE(group.is_array());
            for (const auto& value : group) {
                ASSERT_TRUE(value.is_number_integer());
            }
        }
        const auto orders = Flatten(table);
        // The slices below rely on this length; a shorter table would send their iterators past
        // the end.
        ASSERT_EQ(static_cast<int>(orders.size()), storedLevels);
        for (int block = 0; block < storedLevels / kBlock; ++block) {
            std::vector<int> places(orders.begin() + block * kBlock,
                                    orders.begin() + (block + 1) * kBlock);
            std::sort(places.begin(), places.end());
            std::vector<int> expected(kBlock);
            std::iota(expected.begin(), expected.end(), 1);
            EXPECT_EQ(places, expected) << "block " << block;
        }
        std::vector<int> reached;
        for (int level = 1; level <= storedLevels; ++level) {
            reached.push_back(StoredLevel(orders, level));
        }
        // Sorted, the results must be exactly 1 to storedLevels, so a level reached twice, or a 0
        // for no match, shows up.
        std::sort(reached.begin(), reached.end());
        std::vector<int> all(static_cast<std::size_t>(storedLevels));
        std::iota(all.begin(), all.end(), 1);
        EXPECT_EQ(reached, all);
    }
}

TEST(LevelOrders, TablesDiffer) {
    EXPECT_NE(Flatten(LoadContent("1", {"LevelOrders"})),
              Flatten(LoadContent("2", {"LevelOrders"})));
}

}  // namespace
