#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Withdraws the pending matchmaking request, when there is one.
class CancelMatchmaking {
public:
    virtual ~CancelMatchmaking() = default;
    virtual engine::Task<> Invoke() = 0;
};

}  // namespace game
