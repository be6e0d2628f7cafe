#pragma once

#include <cstdint>

namespace engine {

// The engine's pseudo-random source: PCG32 (O'Neill's PCG-XSH-RR, 64-bit state,
// 32-bit output), seeded as pcg32_srandom_r(seed, stream). Its own bounded and
// floating-point draws are defined here, never by the standard library's
// distributions, so a seed gives the same sequence on every platform and
// compiler. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed, std::uint64_t stream = 0) { Seed(seed, stream); }
    // Seeded from the operating system's entropy.
    static Random Unseeded();

    void Seed(std::uint64_t seed, std::uint64_t stream = 0);

    std::uint32_t NextUInt32();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    std::int32_t NextInt(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Uniform in [0, bound) without modulo bias; 0 when bound is 0.
    std::uint32_t NextBelow(std::uint32_t bound);
    // Uniform in [0, 1): 53 random bits for a double, 24 for a float.
    double NextDouble();
    float NextFloat();

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

}  // namespace engine
