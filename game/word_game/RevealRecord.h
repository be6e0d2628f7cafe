#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The stored form of the revealed cells ("word-game-progress"): a compact JSON
// array of cell numbers in reveal order, e.g. [1,2,3,7]. It may come back from
// the cloud save, so it is checked before it is trusted.
struct RevealRecord {
    static std::string Serialize(const std::vector<int>& cellNumbers);
    // The numbers, or nothing (with a log line) when the text is not an array
    // of integers.
    static std::optional<std::vector<int>> Parse(std::string_view text);
    // True when every number is one of the cells 1 to cellCount.
    static bool FitsGrid(const std::vector<int>& cellNumbers, int cellCount);
};

}  // namespace game
