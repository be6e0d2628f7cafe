#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game::FileRepository {

// One rung of a quest ladder: reach Target on the counter Key and claim Gift.
struct QuestModel {
    std::string Key;
    std::string Title;
    int Target = 0;
    int Gift = 0;
    bool operator==(const QuestModel&) const = default;
};

// The highest target claimed on a counter key (0: none).
struct ProgressionModel {
    std::string Key;
    int LatestProgression = 0;
    bool operator==(const ProgressionModel&) const = default;
};

// The quest ladders of the content asset "quests"; throws when the JSON is not one.
std::vector<QuestModel> ParseQuests(const nlohmann::json& json);

// "quest-progression.json" and its text; the parse throws when the JSON is not one.
std::vector<ProgressionModel> ParseQuestProgression(const nlohmann::json& json);
std::string SerializeQuestProgression(const std::vector<ProgressionModel>& entries);

}  // namespace game::FileRepository
