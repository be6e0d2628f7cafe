/*
 * Converts the quest ladders from JSON, and the claimed progress both from and to JSON. The order
 * of the array is kept and repeated keys are not merged, so callers get the entries just as the
 * text lists them.
 */
#include "game/persistence/QuestRecords.h"

#include <nlohmann/json.hpp>

#include "game/persistence/ContentJson.h"

namespace game::FileRepository {

std::vector<QuestModel> ParseQuests(const nlohmann::json& json) {
    std::vector<QuestModel> quests;
    for (const nlohmann::json& item : ArrayOf(json)) {
        quests.push_back({Member<std::string>(item, "Key"), Member<std::string>(item, "Title"),
                          Member<int>(item, "Target"), Member<int>(item, "Gift")});
    }
    return quests;
}

std::vector<ProgressionModel> ParseQuestProgression(const nlohmann::json& json) {
    std::vector<ProgressionModel> entries;
    for (const nlohmann::json& item : ArrayOf(json))
        entries.push_back(
            {Member<std::string>(item, "Key"), Member<int>(item, "LatestProgression")});
    return entries;
}

std::string SerializeQuestProgression(const std::vector<ProgressionModel>& entries) {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const ProgressionModel& entry : entries)
        json.push_back({{"Key", entry.Key}, {"LatestProgression", entry.LatestProgression}});
    // Compact output with non-ASCII characters left unescaped. Invalid UTF-8 in a key is written
    // as the replacement character; the default handler would throw and the save would fail.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace game::FileRepository
