/*
 * Pins the two version rules: an optional update follows the numeric order of the dotted parts, a
 * forced one needs the exact text.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/game_server/UpdateVersions.h"

namespace game {
namespace {

TEST(UpdateVersions, AnOlderVersionShouldUpdate) {
    struct Case {
        const char* app;
        const char* last;
        bool update;
    };
    // The last row shows that a part may carry a sign: -1 is read as a number below 0.
    const Case cases[] = {
        {"1.2", "1.2.0", true},                            // equal parts, fewer of them
        {"1.2.0", "1.2", false},  {"1.10", "1.9", false},  // numbers, not text
        {"1.9", "1.10", true},    {"2.0", "1.9.9", false}, {"1.2.3", "1.2.3", false},
        {"1.0.0", "1.0.1", true}, {"0.9", "1", true},      {"-1", "0", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShouldOptionalUpdate(c.app, c.last), c.update) << c.app << " against " << c.last;
}

TEST(UpdateVersions, APartThatIsNotANumberFailsTheCheck) {
    // The last entry is all digits, but 99999999999 exceeds a 32-bit int, whose maximum is
    // 2147483647; overflow fails like any other unreadable part.
    for (const char* last : {"1.x", "", "1..2", "1.2.", "1. 2", "99999999999.0"})
        EXPECT_THROW(ShouldOptionalUpdate("1.0", last), std::invalid_argument) << last;
}

TEST(UpdateVersions, AForcedUpdateIsAnExactMatch) {
    const std::vector<std::string> versions{"1.2", "1.3"};
    EXPECT_TRUE(IsForcedUpdate("1.3", versions));
    EXPECT_FALSE(IsForcedUpdate("1.3.0", versions));
    EXPECT_FALSE(IsForcedUpdate("1.4", versions));
    EXPECT_FALSE(IsForcedUpdate("1.3", {}));
}

}  // namespace
}  // namespace game
