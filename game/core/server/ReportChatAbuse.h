#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace game {

// Files an abuse report about a chat line of the current opponent; fails when
// no opponent was announced.
class ReportChatAbuse {
public:
    virtual ~ReportChatAbuse() = default;
    virtual engine::Task<> Invoke(std::string message) = 0;
};

}  // namespace game
