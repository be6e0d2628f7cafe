/*
 * Turns a JSON list of skus and fees into catalogue entries, keeping the list's order. An entry
 * with unusable values is logged and skipped, so it costs only itself.
 */
#include "game/economy/AvatarRecords.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/Log.h"
#include "game/persistence/ContentJson.h"

namespace game {

std::vector<AvatarData> ParseAvatarCatalogue(const nlohmann::json& json) {
    std::vector<AvatarData> avatars;
    for (const nlohmann::json& item : ArrayOf(json)) {
        // With filled skus, fees of 100, -5 and 0 give two avatars: 0 passes.
        AvatarData avatar{Member<std::string>(item, "Sku"), Member<std::int32_t>(item, "Fee")};
        // A negative fee would pay the player for buying.
        if (avatar.Sku.empty() || avatar.Fee < 0) {
            engine::Log::Warning("AvatarRepository: the avatar '" + avatar.Sku + "' with the fee " +
                                 std::to_string(avatar.Fee) + " is left out of the catalogue");
            continue;
        }
        avatars.push_back(std::move(avatar));
    }
    return avatars;
}

}  // namespace game
