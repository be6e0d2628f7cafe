#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace game {

// Last week's winner as the leaderboards screen shows them; nothing when the
// server names nobody or an account it does not have.
class IGetTopOneOfWeeklyLeaderboard {
public:
    virtual ~IGetTopOneOfWeeklyLeaderboard() = default;
    struct Dto {
        std::string Username;
        std::string DisplayName;
        int Score = 0;       // never filled
        std::string Avatar;  // the avatar key the winner's account holds
    };

    virtual engine::Task<std::optional<Dto>> Invoke() = 0;
};

}  // namespace game
