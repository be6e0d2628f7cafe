// level_orders: writes the fifty level-order tables "1.json" to "50.json" (content label
// "LevelOrders").
//
// A table maps the level numbers a player sees to stored levels. The game reads it as one flat
// list: position p stands for stored level p + 1 and holds that level's place (1 to 50) within its
// block of 50 player-facing levels; player level 50 g + r is the (g + 1)-th position holding r.
// So every block of 50 positions here is a permutation of 1..50, and the table has exactly one
// position per stored word level: player level L is always a stored level of block (L - 1) / 50,
// which keeps the difficulty of the stored order, only shuffled within each block.
// One inner array per block; the grouping itself means nothing to the game.
//
// Fixed seed, own generator: every run writes the same files.
//
// Usage: level_orders <offline-word-game-levels.json> <output folder>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

constexpr int kTables = 50;
constexpr int kBlock = 50;
constexpr std::uint64_t kSeed = 0x51756F72656C0002;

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

std::size_t CountStoredLevels(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    const auto levels = nlohmann::json::parse(in);
    if (!levels.is_array()) {
        throw std::runtime_error(path + " is not a JSON array");
    }
    return levels.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: level_orders <offline-word-game-levels.json> <output folder>\n";
        return 2;
    }
    try {
        const std::size_t stored = CountStoredLevels(argv[1]);
        if (stored == 0 || stored % kBlock != 0) {
            throw std::runtime_error("the stored levels (" + std::to_string(stored) +
                                     ") must be a whole number of blocks of 50");
        }
        SplitMix64 random(kSeed);
        for (int table = 1; table <= kTables; ++table) {
            const std::string path = std::string(argv[2]) + "/" + std::to_string(table) + ".json";
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << "[\n";
            for (std::size_t block = 0; block < stored / kBlock; ++block) {
                std::vector<int> places(kBlock);
                std::iota(places.begin(), places.end(), 1);
                for (std::size_t n = places.size(); n > 1; --n) {
                    std::swap(places[n - 1], places[random.Below(n)]);
                }
                out << nlohmann::json(places).dump()
                    << (block + 1 < stored / kBlock ? ",\n" : "\n");
            }
            out << "]\n";
            if (!out) {
                throw std::runtime_error("cannot write " + path);
            }
        }
        std::cout << "level orders: " << kTables << " tables of " << stored << " positions\n";
    } catch (const std::exception& e) {
        std::cerr << "level_orders: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
