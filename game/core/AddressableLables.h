#pragma once

#include <string_view>

namespace game {

// Labels of the catalogue's assets. Several texts differ from their field names
// ("LevelOrders", "Fullbody", "Btn"); the catalogue is keyed by the texts.
struct AddressableLables {
    static constexpr std::string_view SFX = "sfx";
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view AVATAR = "Avatar";
    static constexpr std::string_view FULL_BODY = "Fullbody";
    static constexpr std::string_view FACE = "Face";
    static constexpr std::string_view LEVEL_ORDER = "LevelOrders";
    static constexpr std::string_view FIRST_CURRENCY_SHOP = "FirstCurrencyShop";
    static constexpr std::string_view ICON = "Icon";
    static constexpr std::string_view MAP = "Map";
    static constexpr std::string_view TREE = "Tree";
    static constexpr std::string_view UI = "Ui";
    static constexpr std::string_view Button = "Btn";
    static constexpr std::string_view EMOJI = "emoji";
};

}  // namespace game
