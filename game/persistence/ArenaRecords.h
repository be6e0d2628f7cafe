#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game {

// One arena of online play, as the content asset "arena" defines it.
struct ArenaData {
    int Index = 0;  // 1 to 3; the third is the free-text chat arena without bots
    std::string Title;
    int Price = 0;  // gems to enter a run
    int TotalRound = 0;
    int CheckPoint = 0;
    int CheckPointPrize = 0;
    int MaxLoseRound = 0;
    int RoyalPrize = 0;
    bool operator==(const ArenaData&) const = default;
};

// The player's current run in one arena. WinRate and LoseRate are counts.
struct ArenaProgress {
    int Index = 0;
    int WinRate = 0;
    int LoseRate = 0;
    bool IsActive = false;  // a run has been paid for and is under way
    bool operator==(const ArenaProgress&) const = default;
};

// The arenas of the content asset "arena"; throws when the JSON is not one.
std::vector<ArenaData> ParseArenas(const nlohmann::json& json);

// The runs as the player prefs keep them, and their text; the parse throws when the
// JSON is not one.
std::vector<ArenaProgress> ParseArenaProgress(const nlohmann::json& json);
std::string SerializeArenaProgress(const std::vector<ArenaProgress>& runs);

}  // namespace game
