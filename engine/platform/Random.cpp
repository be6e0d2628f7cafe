/*
 * Steps a 64-bit linear congruential state and scrambles the old state into 32 bits, from which
 * the other draws are made. A seed repeats its results only when the same draws come in the same
 * order, since NextDouble takes two steps and NextBelow sometimes more than one.
 */
#include "engine/platform/Random.h"

#include <sys/random.h>

#include <chrono>

namespace engine {

Random Random::Unseeded() {
    std::uint64_t words[2] = {0, 0};
    if (::getrandom(words, sizeof words, 0) != static_cast<ssize_t>(sizeof words)) {
        // Entropy is unavailable only on a broken system; time still varies per run.
        words[0] =
            static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        words[1] =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    }
    return Random(words[0], words[1]);
}

void Random::Seed(std::uint64_t seed, std::uint64_t stream) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period; stream 5 gives 11.
    increment_ = (stream << 1u) | 1u;
    NextUInt32();
    state_ += seed;
    NextUInt32();
}

std::uint32_t Random::NextUInt32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right; the mask turns a shift by 32, undefined when rotation is 0, into a shift by
    // 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t Random::NextBelow(std::uint32_t bound) {
    if (bound == 0)
        return 0;
    // Lemire's multiply-and-reject: the high word of a 64-bit product, with the
    // few low words that would bias the result redrawn.
    std::uint64_t product = std::uint64_t{NextUInt32()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        // This is 2^32 mod bound: for bound 10 it is 6, so low words 0 to 5 are redrawn.
        const std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = std::uint64_t{NextUInt32()} * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32u);
}

std::int32_t Random::NextInt(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Subtracted in 64 bits, since the widest range spans 4294967295, too much for an int32.
    const auto span = static_cast<std::uint32_t>(std::int64_t{maxExclusive} - minInclusive);
    return static_cast<std::int32_t>(std::int64_t{minInclusive} + NextBelow(span));
}

double Random::NextDouble() {
    const std::uint64_t high = NextUInt32() >> 5u;  // 27 bits
    const std::uint64_t low = NextUInt32() >> 6u;   // 26 bits
    return static_cast<double>((high << 26u) | low) * (1.0 / 9007199254740992.0);
}

float Random::NextFloat() {
    // Only 24 bits, which a float holds exactly; converting all 32 could round up to 1.
    return static_cast<float>(NextUInt32() >> 8u) * (1.0f / 16777216.0f);
}

}  // namespace engine
