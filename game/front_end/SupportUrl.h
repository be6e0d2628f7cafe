#pragma once

#include <string_view>

namespace game {

// The game's support channels on the two messengers.
struct SupportUrl {
    static constexpr std::string_view Telegram = "https://t.me/quorel_support";
    static constexpr std::string_view Eitaa = "https://eitaa.com/quorel_support";
};

}  // namespace game
