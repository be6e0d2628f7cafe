#pragma once

#include "engine/tasks/Task.h"

namespace game {

// One point on both leaderboards; dropped while the network is unreachable.
class SubmitScoreToLeaderboard {
public:
    virtual ~SubmitScoreToLeaderboard() = default;
    virtual engine::Task<> Invoke() = 0;
};

}  // namespace game
