#pragma once

#include <string_view>

namespace game {

// Resource-folder paths; each ends with "/" so a file name can follow directly. The deeper
// ones are PREFABS, SPRITES or TUTORIAL followed by one more folder.
struct Paths {
    static constexpr std::string_view PREFABS = "Prefabs/";
    static constexpr std::string_view SPRITES = "Sprites/";
    static constexpr std::string_view MUSICS = "Musics/";
    static constexpr std::string_view POPUPS = "Prefabs/Popups/";
    static constexpr std::string_view MESSAGE_FEATURED_IMAGE = "Sprites/MessageFeaturedImages/";
    static constexpr std::string_view AVATARS = "Sprites/avatars/";
    static constexpr std::string_view QUEST_ICONS = "Sprites/questIcons/";
    static constexpr std::string_view THEMES = "Sprites/Themes/";
    static constexpr std::string_view GOLD_SHOP_ICONS = "Sprites/GoldShopIcons/";
    static constexpr std::string_view THUMBNAILS = "Sprites/Thumbnails/";
    static constexpr std::string_view GLORY_HALL_ICONS = "Sprites/GloryHallIcons/";
    static constexpr std::string_view TUTORIAL = "Prefabs/Tutorial/";
    static constexpr std::string_view TUTORIAL_STEPS = "Prefabs/Tutorial/Steps/";
};

}  // namespace game
