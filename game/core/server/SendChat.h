#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace game {

// Sends one chat line, kind prefix included, to the opponent.
class SendChat {
public:
    virtual ~SendChat() = default;
    virtual engine::Task<> Invoke(std::string progress) = 0;
};

}  // namespace game
