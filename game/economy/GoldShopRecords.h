#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/persistence/TableRecords.h"

namespace game {

// The coin packs of the content asset "gold-shop-items", the shop's default list;
// throws when the JSON is not a list of them.
std::vector<GoldShopDAO> ParseGoldShop(const nlohmann::json& json);

}  // namespace game
