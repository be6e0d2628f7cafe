/*
 * Checks four helpers: list shuffling, the bent midpoint, random integers in a range and the store
 * page opened for rating. Tests that draw random numbers or touch app services first construct a
 * CoreTestRuntime, which has to stay alive while the helper runs. The shuffle tests go through a
 * local wrapper that works on copies, apart from the one that checks the returned reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/core/IListExtensions.h"
#include "game/core/MicsFunc.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

using List = std::vector<int>;

// The list comes in by value, so the shuffle works on a copy and the caller can shuffle the same
// input again to compare orders.
List Shuffled(List list, std::optional<int> seed) {
    return IListExtensions::Shuffle(list, seed);
}

TEST(ShuffleTest, ShortListsAreLeftAsTheyAreWithoutARuntime) {
    // No runtime is needed: nothing is drawn.
    EXPECT_EQ(Shuffled({}, std::nullopt), List{});
    EXPECT_EQ(Shuffled({5}, std::nullopt), List{5});
}

TEST(ShuffleTest, ASeedFixesTheOrderZeroIncluded) {
    testing::CoreTestRuntime core;
    const List letters = {1, 2, 3, 4, 5, 6, 7};
    // Zero is in the set because it must count as a real seed and not as "no seed", which is what
    // nullopt means. The negative seed has to work as well.
    for (const int seed : {0, 1, -3, 12345}) {
        const List once = Shuffled(letters, seed);
        EXPECT_EQ(once, Shuffled(letters, seed)) << seed;
        EXPECT_TRUE(std::is_permutation(once.begin(), once.end(), letters.begin())) << seed;
    }
    EXPECT_NE(Shuffled(letters, 0), Shuffled(letters, 1));
    // Unseeded draws come from the engine's (here seeded) source and move on.
    EXPECT_NE(Shuffled(letters, std::nullopt), Shuffled(letters, std::nullopt));
}

TEST(ShuffleTest, ReturnsTheSameListShuffledInPlace) {
    testing::CoreTestRuntime core;
    List list = {1, 2, 3, 4};
    // Comparing addresses proves that the argument itself comes back, which comparing contents
    // could not show.
    EXPECT_EQ(&IListExtensions::Shuffle(list, 9), &list);
}

struct MiddleCase {
    engine::Vec2 begin, end;
    float delta;
    engine::Vec2 expected;
};

TEST(GetMiddlePointTest, BendsAlongTheLeftNormal) {
    const MiddleCase cases[] = {
        {{0, 0}, {2, 0}, 1, {1, 1}}, {{0, 0}, {2, 0}, -1, {1, -1}}, {{0, 0}, {0, 4}, 2, {-2, 2}},
        {{3, 3}, {3, 3}, 5, {3, 3}}, {{1, 1}, {3, 3}, 0, {2, 2}},
    };
    for (const auto& c : cases) {
        // For (0,0) to (0,4) with delta 2 the middle is (0,2) and the unit left normal is (-1,0),
        // giving (-2,2). When both ends coincide there is no direction, so the point comes back
        // unmoved even with delta 5.
        const engine::Vec2 got = MicsFunc::GetMiddlePoint(c.begin, c.end, c.delta);
        EXPECT_NEAR(got.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-5f);
    }
}

TEST(GenerateRandomIntTest, StaysInTheHalfOpenRange) {
    testing::CoreTestRuntime core;
    for (int i = 0; i < 200; ++i) {
        // With 0 and 1 the only value allowed is 0, so a generator that included the upper end
        // would soon fail here.
        EXPECT_EQ(MicsFunc::GenerateRandomIntBetweenTwoNum(0, 1), 0);
        const int value = MicsFunc::GenerateRandomIntBetweenTwoNum(3, 7);
        EXPECT_GE(value, 3);
        EXPECT_LT(value, 7);
    }
}

TEST(RateAppTest, OpensThePageOfTheStoreTheResourceNames) {
    const struct {
        const char* store;
        const char* url;
    } cases[] = {
        {"myket", "https://two.example/app/com.example.quorel"},
        {"myket\n", "https://two.example/app/com.example.quorel"},
        {"bazaar", "https://one.example/app/com.example.quorel"},
        {"another", "https://one.example/app/com.example.quorel"},
    };
    // The address is the store's page followed by the application id. A trailing newline in the
    // resource must not spoil the match, and a name with no page of its own falls back to the
    // first page.
    for (const auto& c : cases) {
        // A new runtime for each case keeps the list of opened addresses down to the one this case
        // opened.
        testing::CoreTestRuntime core;
        core.App().applicationId = "com.example.quorel";
        core.App().storePages = {{"bazaar", "https://one.example/app/"},
                                 {"myket", "https://two.example/app/"}};
        core.WritePackageFile("resources/store.txt", c.store);
        core.InstallAssets();
        MicsFunc::RateApp();
        EXPECT_EQ(core.test.intents().OpenedUrls(), std::vector<std::string>{c.url}) << c.store;
    }
}

}  // namespace
}  // namespace game
