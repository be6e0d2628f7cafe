#pragma once

#include <optional>
#include <vector>

#include "engine/tasks/Task.h"
#include "game/core/server/LeaderboardRow.h"

namespace game {

// The main leaderboard's top rows, or nothing when the load failed.
class LoadLeaderboard {
public:
    virtual ~LoadLeaderboard() = default;
    virtual engine::Task<std::optional<std::vector<LeaderboardRow>>> Invoke() = 0;
};

}  // namespace game
