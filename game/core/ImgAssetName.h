#pragma once

#include <string_view>

namespace game {

// Icon keys of the message popup.
struct ImgAssetName {
    static constexpr std::string_view CROSS = "Cross";
    static constexpr std::string_view Lock = "Lock";
    static constexpr std::string_view Disconnect = "Disconnect";
    static constexpr std::string_view Tick = "Tick";
    static constexpr std::string_view SUPPORT = "Support";
};

}  // namespace game
