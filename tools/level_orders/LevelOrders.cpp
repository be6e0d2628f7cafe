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
// Fixed seed: every run writes the same files.
//
// Usage: level_orders <offline-word-game-levels.json> <output folder>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <numeric>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/common/SplitMix64.h"
#include "tools/common/StoredLevels.h"

namespace {

constexpr int kTables = 50;
constexpr int kBlock = 50;
constexpr std::uint64_t kSeed = 0x51756F72656C0002;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: level_orders <offline-word-game-levels.json> <output folder>\n";
        return 2;
    }
    try {
        const std::size_t stored = tools::CountStoredLevels(argv[1]);
        if (stored % kBlock != 0) {
            throw std::runtime_error("the stored levels (" + std::to_string(stored) +
                                     ") must be a whole number of blocks of 50");
        }
        tools::SplitMix64 random(kSeed);
        for (int table = 1; table <= kTables; ++table) {
            const std::string path = std::string(argv[2]) + "/" + std::to_string(table) + ".json";
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out << "[\n";
            for (std::size_t block = 0; block < stored / kBlock; ++block) {
                std::vector<int> places(kBlock);
                std::iota(places.begin(), places.end(), 1);
                tools::Shuffle(places, random);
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
