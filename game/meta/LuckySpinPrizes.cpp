/*
 * Turns the text of a prize list into PrizeModel values, all or nothing: the first entry to fail a
 * check ends the parse through refuse, so the caller never gets a shortened list.
 */
#include "game/meta/LuckySpinPrizes.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace game {

std::optional<std::vector<PrizeModel>> ParseLuckySpinPrizes(const std::string& key,
                                                            const std::string& text) {
    // With exceptions off, malformed text yields a discarded value, which is no array and is
    // refused below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto refuse = [&key](const char* why) {
        engine::Log::Error("LuckySpinLoader: the prize list '" + key + "' " + why +
                           "; the wheel stays empty");
        return std::nullopt;
    };
    if (!json.is_array())
        return refuse("is not a JSON array");
    std::vector<PrizeModel> prizes;
    for (const nlohmann::json& entry : json) {
        if (!entry.is_object() || !entry.contains("Value") || !entry["Value"].is_number_integer())
            return refuse("has a prize without a whole Value");
        const long long value = entry["Value"].get<long long>();
        if (value < 0 || value > std::numeric_limits<int>::max())
            return refuse("has a prize out of range");
        // A missing or non-text Type becomes an empty string, not a refusal.
        const bool typed = entry.contains("Type") && entry["Type"].is_string();
        prizes.push_back({typed ? entry["Type"].get<std::string>() : "", static_cast<int>(value)});
    }
    return prizes;
}

}  // namespace game
