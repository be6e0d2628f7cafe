/*
 * Finds the single packaged asset for a key: LoadImpl asks the catalogue, Unique insists on
 * exactly one entry, and the header's templates load what Unique returns.
 */
#include "game/core/VexaAddressables.h"

#include <nlohmann/json.hpp>

namespace game {

std::vector<const engine::AssetEntry*> VexaAddressables::LoadImpl(
    const std::string& key, const std::vector<std::string>& labels, engine::AssetType type) {
    std::vector<std::string> keys{key};
    keys.insert(keys.end(), labels.begin(), labels.end());
    return GameRuntime::Get().Services().Get<engine::AssetCatalog>().Locate(keys, type);
}

const engine::AssetEntry& VexaAddressables::Unique(const std::string& key,
                                                   const std::string& defaultKey,
                                                   const std::vector<std::string>& labels,
                                                   engine::AssetType type) {
    const auto found = LoadImpl(key, labels, type);
    // Tested before the default is considered, so a key that matches twice throws even when a
    // default was given.
    if (found.size() > 1)
        throw AddressablesError("more than one item found");
    if (found.size() == 1)
        return *found.front();
    // The default is a second chance only when nothing matched, and has none of its own.
    if (!defaultKey.empty())
        return Unique(defaultKey, {}, labels, type);
    // After a fallback this names the default key, since the inner call throws with its own key.
    throw AddressablesError("No item found for Key:[" + key + "] and " +
                            nlohmann::json(labels).dump());
}

}  // namespace game
