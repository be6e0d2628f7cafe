/*
 * Checks the count of answers received for the opponent, which is held between zero and the
 * level's number of answers and ignores a lower or repeated value. The first test feeds whole
 * sequences from a table and looks at the end state; the second follows the result of each call
 * and the fraction.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/online_match/OpponentProgress.h"

namespace game {
namespace {

TEST(OpponentProgress, ReceivedCountsAreClampedToTheLevelAndNeverGoBack) {
    struct Case {
        const char* what;
        int answers;  // 0: the level is not set up yet
        std::vector<int> received;
        int value;
        bool complete;
    };
    const Case cases[] = {
        {"before the level is set up", 0, {4, 9}, 0, false},
        {"counts as they come", 4, {1, 2, 3}, 3, false},
        {"the last answer", 4, {1, 4}, 4, true},
        {"past the answers", 4, {9}, 4, true},
        {"the largest number", 4, {INT_MAX}, 4, true},
        {"negative", 4, {-3, INT_MIN}, 0, false},
        {"going back", 4, {3, 1, 0}, 3, false},
        {"repeated", 4, {2, 2, 2}, 2, false},
    };
    for (const Case& c : cases) {
        OpponentProgress progress;
        progress.SetAnswers(c.answers);
        for (int received : c.received)
            progress.Receive(received);
        EXPECT_EQ(progress.Value(), c.value) << c.what;
        EXPECT_EQ(progress.IsComplete(), c.complete) << c.what;
    }
}

TEST(OpponentProgress, OnlyARiseIsAChangeAndTheFractionFollowsIt) {
    OpponentProgress progress;
    // Before the number of answers is set, a count is neither kept nor reported as a change, and
    // the fraction is 0.
    EXPECT_FALSE(progress.Receive(2));
    EXPECT_EQ(progress.Fraction(), 0.0f);
    progress.SetAnswers(4);
    EXPECT_TRUE(progress.Receive(2));
    EXPECT_FLOAT_EQ(progress.Fraction(), 0.5f);
    EXPECT_FALSE(progress.Receive(1));
    EXPECT_FALSE(progress.Receive(2));
    // 40 is cut to 4, still a rise from 2, so it counts as a change and gives 4 / 4.
    EXPECT_TRUE(progress.Receive(40));
    EXPECT_FLOAT_EQ(progress.Fraction(), 1.0f);
}

}  // namespace
}  // namespace game
