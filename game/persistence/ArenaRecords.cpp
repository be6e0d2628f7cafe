/*
 * Turns arena definitions and runs from JSON into structs, and the runs back into text. The member
 * names in ParseArenaProgress and SerializeArenaProgress have to match, because the one reads what
 * the other wrote.
 */
#include "game/persistence/ArenaRecords.h"

#include <nlohmann/json.hpp>

#include "game/persistence/ContentJson.h"

namespace game {

std::vector<ArenaData> ParseArenas(const nlohmann::json& json) {
    std::vector<ArenaData> arenas;
    for (const nlohmann::json& item : ArrayOf(json)) {
        // The values fill ArenaData by position, so they must follow its field order; two swapped
        // ints would still compile.
        arenas.push_back({Member<int>(item, "Index"), Member<std::string>(item, "Title"),
                          Member<int>(item, "Price"), Member<int>(item, "TotalRound"),
                          Member<int>(item, "CheckPoint"), Member<int>(item, "CheckPointPrize"),
                          Member<int>(item, "MaxLoseRound"), Member<int>(item, "RoyalPrize")});
    }
    return arenas;
}

std::vector<ArenaProgress> ParseArenaProgress(const nlohmann::json& json) {
    std::vector<ArenaProgress> entries;
    for (const nlohmann::json& item : ArrayOf(json)) {
        entries.push_back({Member<int>(item, "Index"), Member<int>(item, "WinRate"),
                           Member<int>(item, "LoseRate"), Member<bool>(item, "IsActive")});
    }
    return entries;
}

std::string SerializeArenaProgress(const std::vector<ArenaProgress>& runs) {
    // Starts as an array so that an empty list gives [] and not null. A run {1, 2, 0, true}
    // becomes {"Index":1,"WinRate":2,"LoseRate":0,"IsActive":true}.
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const ArenaProgress& entry : runs) {
        json.push_back({{"Index", entry.Index},
                        {"WinRate", entry.WinRate},
                        {"LoseRate", entry.LoseRate},
                        {"IsActive", entry.IsActive}});
    }
    return json.dump();
}

}  // namespace game
