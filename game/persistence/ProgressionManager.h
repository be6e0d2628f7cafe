#pragma once

#include <string>
#include <string_view>

namespace game {

// The progression counters for any code (keys of Progression). A key without a row
// reads as 0.
class ProgressionManager {
public:
    static int Get(std::string_view key);
    static std::string GetStr(std::string_view key) { return std::to_string(Get(key)); }
    static void IncrementOne(std::string_view key);
    static void Set(std::string_view key, int value);
    // Writes only when val is larger than the counter.
    static void SetIfItsMore(std::string_view key, int val);
};

}  // namespace game
