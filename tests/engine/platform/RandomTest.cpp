/*
 * Checks the generator's exact output, its repeatability, its ranges and its edge cases. Most
 * tests use a fixed seed, so they draw the same numbers in each run and cannot fail now and then
 * by chance. Only the last one uses Unseeded, where nothing but a difference between two
 * generators can be checked.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

// The reference PCG32 demo's first outputs for seed 42, stream 54: the
// generator is that algorithm, so a seed means the same on every machine.
TEST(RandomTest, MatchesTheReferencePcg32Sequence) {
    Random random(42, 54);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                   0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (const std::uint32_t value : expected)
        EXPECT_EQ(random.NextUInt32(), value);
}

TEST(RandomTest, SameSeedSameDrawsAndReseedStartsOver) {
    Random a(7);
    Random b(7);
    Random other(8);
    std::vector<std::int32_t> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const std::int32_t x = a.NextInt(0, 1000);
        first.push_back(x);
        EXPECT_EQ(x, b.NextInt(0, 1000));
        // One differing draw is enough: two seeds may well give the same number now and then out
        // of only 1000 values.
        differs |= x != other.NextInt(0, 1000);
    }
    EXPECT_TRUE(differs);
    // Seed must undo the 100 draws made so far and leave the same state as a new Random(7).
    a.Seed(7);
    for (const std::int32_t x : first)
        EXPECT_EQ(a.NextInt(0, 1000), x);
}

TEST(RandomTest, BoundedDrawsStayInRangeAndReachEveryValue) {
    Random random(1);
    struct Case {
        std::int32_t min, max;
    };
    for (const Case c : {Case{0, 1}, Case{-3, 3}, Case{5, 6}, Case{10, 17}}) {
        // One counter for each value of the half-open range: -3 to 3 gives six, with -3 at index 0
        // and 2 at index 5.
        std::vector<int> seen(static_cast<std::size_t>(c.max - c.min), 0);
        // The widest range has seven values, about 285 draws for each, so a count of zero means a
        // value that cannot be reached.
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t x = random.NextInt(c.min, c.max);
            // These stop the test at once, because a value out of range would index outside the
            // counters.
            ASSERT_GE(x, c.min);
            ASSERT_LT(x, c.max);
            ++seen[static_cast<std::size_t>(x - c.min)];
        }
        for (const int count : seen)
            EXPECT_GT(count, 0) << "range [" << c.min << ", " << c.max << ")";
    }
}

TEST(RandomTest, EmptyAndExtremeRanges) {
    Random random(3);
    // An empty or reversed range gives its lower bound: 9 to 2 gives 9.
    EXPECT_EQ(random.NextInt(4, 4), 4);
    EXPECT_EQ(random.NextInt(9, 2), 9);
    EXPECT_EQ(random.NextBelow(0), 0u);
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // This range spans 4294967295 values, more than a signed 32-bit difference can hold.
        const std::int32_t x = random.NextInt(lo, hi);
        EXPECT_LT(x, hi);
        negative |= x < 0;
        positive |= x > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatingDrawsAreInTheUnitInterval) {
    Random random(11);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double d = random.NextDouble();
        const float f = random.NextFloat();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        sum += d;
    }
    // The mean of 10000 even draws strays by about 0.003, so 0.02 leaves ample room.
    EXPECT_NEAR(sum / 10000, 0.5, 0.02);
}

TEST(RandomTest, UnseededGeneratorsDiffer) {
    Random a = Random::Unseeded();
    Random b = Random::Unseeded();
    bool differs = false;
    for (int i = 0; i < 4; ++i)
        differs |= a.NextUInt32() != b.NextUInt32();
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace engine
