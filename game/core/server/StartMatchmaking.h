#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Asks the matchmaker for a two-player match in the arena.
class StartMatchmaking {
public:
    virtual ~StartMatchmaking() = default;
    virtual engine::Task<> Invoke(int arena) = 0;
};

}  // namespace game
