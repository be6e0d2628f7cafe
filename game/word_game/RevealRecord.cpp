/*
 * Converts the revealed cells to and from JSON text and checks them. Parse judges only the form of
 * the text; FitsGrid needs the grid's size and is a separate step for the caller.
 */
#include "game/word_game/RevealRecord.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace game {

std::string RevealRecord::Serialize(const std::vector<int>& cellNumbers) {
    return nlohmann::json(cellNumbers).dump();
}

std::optional<std::vector<int>> RevealRecord::Parse(std::string_view text) {
    // The false argument turns parse exceptions off, so malformed text yields a discarded value
    // that is checked below.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    const auto refuse = [&]() -> std::optional<std::vector<int>> {
        engine::Log::Warning("LevelProgress: the saved revealed cells '" + std::string(text) +
                             "' are not a list of cell numbers; no cell is restored");
        return std::nullopt;
    };
    if (parsed.is_discarded() || !parsed.is_array())
        return refuse();
    std::vector<int> numbers;
    numbers.reserve(parsed.size());
    for (const auto& entry : parsed) {
        // A number such as 1.0 is stored as floating point and is refused too.
        if (!entry.is_number_integer())
            return refuse();
        // Numbers past int are no cell of any grid; they must not wrap into one.
        const bool fits = entry.is_number_unsigned()
                              ? entry.get<std::uint64_t>() <=
                                    static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                              : entry.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    entry.get<std::int64_t>() <= std::numeric_limits<int>::max();
        // For example, 4294967297 is refused here; cut down to 32 bits it would become cell 1.
        if (!fits)
            return refuse();
        const auto value = entry.get<std::int64_t>();
        numbers.push_back(static_cast<int>(value));
    }
    return numbers;
}

// Cells count from 1, so with 16 cells both 0 and 17 fail. An empty list fits, and duplicates are
// not looked for.
bool RevealRecord::FitsGrid(const std::vector<int>& cellNumbers, int cellCount) {
    for (const int number : cellNumbers) {
        if (number < 1 || number > cellCount)
            return false;
    }
    return true;
}

}  // namespace game
