#pragma once

#include <string_view>

namespace game {

// The app store this build is made for; the other store the game knows is "bazaar".
struct CurrentStoreName {
    static constexpr std::string_view STORE_NAME = "myket";
    static constexpr std::string_view Get() { return STORE_NAME; }
};

}  // namespace game
