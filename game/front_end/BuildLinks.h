#pragma once

#include <string_view>

namespace game {

// The game's channels on the three social networks whose visit is rewarded once.
struct SocialMediaLinks {
    static constexpr std::string_view Telegram = "https://t.me/quorel_game";
    static constexpr std::string_view Instagram = "https://www.instagram.com/quorel_game";
    static constexpr std::string_view Rubika = "https://rubika.ir/quorel_game";
};

// The store pages of the companion game Pluvo.
struct CompanionGameLinks {
    static constexpr std::string_view Bazaar = "https://cafebazaar.ir/app/com.example.pluvo";
    static constexpr std::string_view Myket = "https://myket.ir/app/com.example.pluvo";
};

}  // namespace game
