#pragma once

#include "engine/tasks/Task.h"

namespace game {

// The operators' messages, shown at most once a run, one after another in the
// big message popup. The main menu starts Show() at the end of its start-up
// chain without waiting for it; other scenes need no call (their loads show
// the messages by themselves).
class IAdminMessages {
public:
    virtual ~IAdminMessages() = default;
    virtual engine::Task<> Show() = 0;
};

}  // namespace game
