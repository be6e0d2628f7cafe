#pragma once

#include <string>

namespace game {

// The opponent of the current online match, from the opponent search to the match
// scene; it keeps the last opponent until the next match overwrites it.
class OnlineGameRepository {
public:
    std::string DisplayName;
    std::string Avatar;   // an avatar sku, as the opponent's phone stored it
    int LevelNumber = 0;  // 0 until set
};

}  // namespace game
