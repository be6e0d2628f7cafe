/*
 * Turns the gold-shop JSON list into pack records, one for each entry and in the list's order,
 * reading fields by their exact names.
 */
#include "game/economy/GoldShopRecords.h"

#include <nlohmann/json.hpp>
#include <string>

#include "game/persistence/ContentJson.h"

namespace game {

std::vector<GoldShopDAO> ParseGoldShop(const nlohmann::json& json) {
    std::vector<GoldShopDAO> items;
    // An exception from a record leaves the function, so the caller gets the full list or none of
    // it.
    for (const nlohmann::json& record : ArrayOf(json)) {
        GoldShopDAO dao;
        dao.Sku = Member<std::string>(record, "Sku");
        dao.Icon = Member<std::string>(record, "Icon");
        dao.Title = Member<std::string>(record, "Title");
        dao.ZubEarning = Member<int>(record, "ZubEarning");
        dao.PriceWithDiscount = Member<int>(record, "PriceWithDiscount");
        dao.DiscountPercentage = Member<int>(record, "DiscountPercentage");
        dao.PriceWithoutDiscount = Member<int>(record, "PriceWithoutDiscount");
        items.push_back(std::move(dao));
    }
    return items;
}

}  // namespace game
