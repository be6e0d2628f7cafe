#pragma once

#include <cstddef>
#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace tools {

// How many word levels offline-word-game-levels.json stores; the level-order tables and the
// Sudoku levels are sized by it.
inline std::size_t CountStoredLevels(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    const auto levels = nlohmann::json::parse(in);
    if (!levels.is_array() || levels.empty()) {
        throw std::runtime_error(path + " is not a JSON array of levels");
    }
    return levels.size();
}

}  // namespace tools
