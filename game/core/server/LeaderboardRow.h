#pragma once

#include <optional>
#include <string>

namespace game {

// One row of a leaderboard as the leaderboards screen shows it.
struct LeaderboardRow {
    int index = 0;  // 1-based position in the server's list
    std::string username;
    std::optional<std::string> displayName;  // the profile's nickname
    int score = 0;
    std::optional<std::string> avatar;
    bool isOwn = false;
    std::optional<std::string> gloryHallNameType;  // the chosen honour title's key
    std::optional<int> gloryHallTarget;
};

}  // namespace game
