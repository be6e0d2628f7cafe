/*
 * Converts between JSON arrays and the hall's item and progress records. Reading is strict: one
 * missing or mistyped member throws and the whole list is dropped. Written progress has the
 * members that the progress parser asks for, so it can be read back.
 */
#include "game/persistence/GloryHallRecords.h"

#include <nlohmann/json.hpp>

#include "game/persistence/ContentJson.h"

namespace game::FileRepository {

std::vector<GloryHallItemModel> ParseGloryHallItems(const nlohmann::json& json) {
    std::vector<GloryHallItemModel> items;
    for (const nlohmann::json& item : ArrayOf(json)) {
        items.push_back({Member<std::string>(item, "Key"), Member<std::string>(item, "Title"),
                         Member<std::string>(item, "Description"), Member<int>(item, "Target"),
                         Member<int>(item, "Gift")});
    }
    return items;
}

std::vector<GloryHallProgress> ParseGloryHallProgress(const nlohmann::json& json) {
    std::vector<GloryHallProgress> entries;
    for (const nlohmann::json& item : ArrayOf(json)) {
        entries.push_back({Member<std::string>(item, "Key"), Member<int>(item, "Target"),
                           Member<std::string>(item, "Status")});
    }
    return entries;
}

std::string SerializeGloryHallProgress(const std::vector<GloryHallProgress>& entries) {
    // The ordered type keeps Key, Target, Status as written, where plain json would sort Status
    // before Target. Starting from array() makes an empty list "[]" instead of "null", which
    // ArrayOf would reject.
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const GloryHallProgress& entry : entries)
        json.push_back({{"Key", entry.Key}, {"Target", entry.Target}, {"Status", entry.Status}});
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace game::FileRepository
