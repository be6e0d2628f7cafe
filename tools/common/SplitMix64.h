#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tools {

// The content generators' fixed-seed source. Their own draws, never the standard library's
// distributions, so a seed writes the same files with every compiler.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, n): draws above the last whole multiple of n are thrown back.
    std::uint64_t Below(std::uint64_t n) {
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % n;
        std::uint64_t draw = 0;
        do {
            draw = Next();
        } while (draw >= limit);
        return draw % n;
    }

private:
    std::uint64_t state_;
};

// Fisher-Yates from the back, one draw per position.
template <typename Items>
void Shuffle(Items& items, SplitMix64& random) {
    for (std::size_t n = std::size(items); n > 1; --n) {
        std::swap(items[n - 1], items[random.Below(n)]);
    }
}

}  // namespace tools
