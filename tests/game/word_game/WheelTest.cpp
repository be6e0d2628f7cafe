/*
 * Checks the calculations behind the wheel without opening a level: where the slots stand, how far
 * letters shrink, how orders are made and changed, and how the swipe's line is smoothed. An order
 * is a list whose element at a slot is the index of the letter shown there, and SlotOf looks it up
 * the other way round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/word_game/Smoother.h"
#include "game/word_game/WheelGeometry.h"
#include "game/word_game/WheelOrder.h"
#include "tests/game/core/CoreTestRuntime.h"

namespace game {
namespace {

TEST(WheelGeometryTest, SixSlotsStartOnTopEverySixtyDegreesCounterClockwise) {
    const auto slots = WheelGeometry::SlotPositions(6, 100);
    ASSERT_EQ(slots.size(), 6u);
    for (int k = 0; k < 6; ++k) {
        const float angle = engine::DegToRad(90.0f + 60.0f * static_cast<float>(k));
        EXPECT_NEAR(slots[k].x, 100 * std::cos(angle), 1e-3f) << k;
        EXPECT_NEAR(slots[k].y, 100 * std::sin(angle), 1e-3f) << k;
    }
    EXPECT_NEAR(slots[0].x, 0, 1e-3f);
    EXPECT_NEAR(slots[0].y, 100, 1e-3f);
    EXPECT_LT(slots[1].x, 0);  // counter-clockwise: the second slot is up-left
    // Half of the size less a rim of 30: 350 - 30 = 320.
    EXPECT_EQ(WheelGeometry::Radius(700), 320);
}

TEST(WheelGeometryTest, LongWordsShrinkTheirLettersDownToHalf) {
    const struct {
        int letters;
        float scale;
    } cases[] = {{1, 1}, {9, 1}, {12, 0.75f}, {18, 0.5f}, {20, 0.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(WheelGeometry::LetterScale(c.letters), c.scale) << c.letters;
}

TEST(WheelOrderTest, TheFirstOrderIsFixedByItsSeed) {
    testing::CoreTestRuntime core;
    const std::vector<int> first = WheelOrder::First(6, 0);
    EXPECT_EQ(first, WheelOrder::First(6, 0));
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(),
                                    std::vector<int>{0, 1, 2, 3, 4, 5}.begin()));
    for (int letter = 0; letter < 6; ++letter)
        EXPECT_EQ(first[WheelOrder::SlotOf(first, letter)], letter);
    // Slot 0 shows letter 2, the c, followed by letters 0 and 1.
    EXPECT_EQ(WheelOrder::PanWord(U"abc", {2, 0, 1}), U"cab");
}

TEST(WheelOrderTest, AReshuffleAlwaysChangesTheOrder) {
    testing::CoreTestRuntime core;
    // Two letters have one other order, so every reshuffle must swap them.
    std::vector<int> two = {0, 1};
    // A plain random shuffle would leave two letters as they were about half the time, so 50
    // rounds would almost surely expose it.
    for (int i = 0; i < 50; ++i) {
        const std::vector<int> before = two;
        ASSERT_TRUE(WheelOrder::Reshuffle(two));
        EXPECT_NE(two, before);
    }
    std::vector<int> five = WheelOrder::First(5, 3);
    for (int i = 0; i < 50; ++i) {
        const std::vector<int> before = five;
        WheelOrder::Reshuffle(five);
        EXPECT_NE(five, before);
    }
}

TEST(WheelOrderTest, FewerThanTwoLettersAreNotReshuffled) {
    testing::CoreTestRuntime core;
    std::vector<int> one = {0};
    std::vector<int> none;
    EXPECT_FALSE(WheelOrder::Reshuffle(one));
    EXPECT_FALSE(WheelOrder::Reshuffle(none));
    EXPECT_EQ(one, std::vector<int>{0});
}

TEST(SmootherTest, CatmullRomThroughEveryPoint) {
    const std::vector<engine::Vec2> points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const auto smooth = Smoother::GetSmoothPoints(points, 8);
    ASSERT_EQ(smooth.size(), (points.size() - 1) * 8 + 1);
    // With 8 steps a segment, point i of the input comes back at index i * 8.
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(smooth[i * 8].x, points[i].x, 1e-4f) << i;
        EXPECT_NEAR(smooth[i * 8].y, points[i].y, 1e-4f) << i;
    }
    EXPECT_EQ(smooth.front(), points.front());
    EXPECT_EQ(smooth.back(), points.back());
    // Half way along the middle segment: 0.5 * (2p1 + (p2 - p0) / 2 + (2p0 - 5p1 + 4p2 - p3) / 4
    // + (-p0 + 3p1 - 3p2 + p3) / 8) = (112.5, 50).
    EXPECT_NEAR(smooth[12].x, 112.5f, 1e-4f);
    // Index 12 is four of eight steps into the segment that starts at index 8, hence t = 0.5.
    EXPECT_NEAR(smooth[12].y, 50.0f, 1e-4f);
    // Away from the repeated ends, evenly spaced points on a line stay evenly spaced.
    const auto line = Smoother::GetSmoothPoints({{0, 0}, {8, 0}, {16, 0}, {24, 0}}, 8);
    // Only the middle segment, from index 8 to 16, is compared. In the first one the repeated end
    // point bends the spacing: half way it gives 3.5 instead of 4.
    for (int i = 1; i < 8; ++i)
        EXPECT_NEAR(line[static_cast<std::size_t>(8 + i)].x, 8.0f + static_cast<float>(i), 1e-4f);
}

TEST(SmootherTest, FewerThanTwoPointsComeBackUnchanged) {
    EXPECT_TRUE(Smoother::GetSmoothPoints({}, 8).empty());
    const std::vector<engine::Vec2> one = {{3, 4}};
    EXPECT_EQ(Smoother::GetSmoothPoints(one, 8), one);
    // Two points are enough for one segment: 1 * 8 + 1 = 9.
    EXPECT_EQ(Smoother::GetSmoothPoints({{0, 0}, {1, 0}}, 8).size(), 9u);
}

}  // namespace
}  // namespace game
