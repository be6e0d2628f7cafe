#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Sends the player's count of completed answers to the opponent.
class SendProgress {
public:
    virtual ~SendProgress() = default;
    virtual engine::Task<> Invoke(int progress) = 0;
};

}  // namespace game
