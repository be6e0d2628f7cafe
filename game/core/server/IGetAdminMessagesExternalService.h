#pragma once

#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace game {

// The operators' messages, in order; empty when there are none.
class IGetAdminMessagesExternalService {
public:
    virtual ~IGetAdminMessagesExternalService() = default;
    virtual engine::Task<std::vector<std::string>> Invoke() = 0;
};

}  // namespace game
