#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace game::FileRepository {

// An honour title, earned by bringing the counter Key to Target; (Key, Target) names it.
struct GloryHallItemModel {
    std::string Key;
    std::string Title;
    std::string Description;
    int Target = 0;
    int Gift = 0;
    bool operator==(const GloryHallItemModel&) const = default;
};

// A title's state: a Status word, "Available", "Completed" (claimed) or "Selected"
// (claimed and displayed).
struct GloryHallProgress {
    std::string Key;
    int Target = 0;
    std::string Status;
    bool operator==(const GloryHallProgress&) const = default;
};

// The titles of the content asset "glory-hall"; throws when the JSON is not one.
std::vector<GloryHallItemModel> ParseGloryHallItems(const nlohmann::json& json);

// "glory-hall-progression.json" and its text; the parse throws when the JSON is not one.
std::vector<GloryHallProgress> ParseGloryHallProgress(const nlohmann::json& json);
std::string SerializeGloryHallProgress(const std::vector<GloryHallProgress>& entries);

}  // namespace game::FileRepository
