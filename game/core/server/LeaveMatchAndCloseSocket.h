#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Leaves the current match and closes the realtime socket; never fails.
class LeaveMatchAndCloseSocket {
public:
    virtual ~LeaveMatchAndCloseSocket() = default;
    virtual engine::Task<> Invoke() = 0;
};

}  // namespace game
