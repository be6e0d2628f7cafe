#include <gtest/gtest.h>

#include <string>

#include "game/game_server/HashStringToStage.h"

namespace game {
namespace {

TEST(HashStringToStage, LevelNumbersOfKnownIds) {
    struct Case {
        const char* matchId;
        int arena;
        int level;
    };
    const Case cases[] = {
        // h runs 97, 105, 54 in arena 1; 97, 305, 354 in arena 2; 97, 105, 354 in arena 3.
        {"abc", 1, 155},
        {"abc", 2, 755},
        {"abc", 3, 1055},
        // Any other arena takes the last row, 0 and negative numbers included.
        {"abc", 0, 555},
        {"abc", 4, 555},
        {"abc", -7, 555},
        {"", 2, 401},
        // Letters past ASCII count as their UTF-16 units: س ل ا م are 1587, 1604, 1575, 1605.
        {"سلام", 1, 292},
        {"سلام", 3, 892},
        // A letter past the first plane is two units (55357, 56832), not one code point.
        {"\xF0\x9F\x98\x80", 1, 300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HashStringToStage(c.matchId, c.arena), c.level)
            << "'" << c.matchId << "' in arena " << c.arena;
    }
}

TEST(HashStringToStage, EveryIdFallsInItsArenasRange) {
    struct Range {
        int arena;
        int low;
        int high;
    };
    const Range ranges[] = {{1, 101, 400}, {2, 401, 800}, {3, 701, 1200}, {0, 501, 800}};
    for (int i = 0; i < 2000; ++i) {
        // Match ids as the server makes them: a UUID and a dot.
        const std::string id =
            std::to_string(i * 7919) + "e1a-4b2c-9d3e-" + std::to_string(i) + "f00ba4.";
        for (const Range& range : ranges) {
            const int level = HashStringToStage(id, range.arena);
            ASSERT_GE(level, range.low) << id;
            ASSERT_LE(level, range.high) << id;
        }
    }
}

}  // namespace
}  // namespace game
