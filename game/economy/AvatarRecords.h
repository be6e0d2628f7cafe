#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/persistence/IAvatarCatalog.h"

namespace game {

// The avatars of the content asset "avatar-shop-items"; one without a sku or with a
// negative fee is left out with a warning. Throws when the JSON is not a list of them.
std::vector<AvatarData> ParseAvatarCatalogue(const nlohmann::json& json);

}  // namespace game
