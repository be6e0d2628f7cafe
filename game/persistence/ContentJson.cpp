/*
 * Turns a content asset's text into JSON and checks the shape of lists, throwing at the first
 * entry that does not fit, so a caller gets a whole list or none.
 */
#include "game/persistence/ContentJson.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/core/VexaAddressables.h"

namespace game {

engine::Task<nlohmann::json> LoadContentJson(std::string key) {
    auto load = VexaAddressables::LoadUnique<engine::TextAsset>(std::move(key), {});
    const std::shared_ptr<const engine::TextAsset> asset = co_await std::move(load);
    co_return nlohmann::json::parse(asset->text);
}

const nlohmann::json& ArrayOf(const nlohmann::json& json) {
    if (!json.is_array())
        throw std::runtime_error("not a JSON array");
    // Hands back the argument itself, not a copy, so the JSON passed in must outlive the loop that
    // walks the result.
    return json;
}

std::vector<std::string> TextsOf(const nlohmann::json& json, std::string_view what) {
    std::vector<std::string> texts;
    for (const nlohmann::json& entry : ArrayOf(json)) {
        if (!entry.is_string())
            throw std::runtime_error("a " + std::string(what) + " is not a text");
        texts.push_back(entry.get<std::string>());
    }
    return texts;
}

}  // namespace game
