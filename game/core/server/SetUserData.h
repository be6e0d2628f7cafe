#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace game {

// Sets the account's display name and avatar key, which other players see.
class SetUserData {
public:
    virtual ~SetUserData() = default;
    virtual engine::Task<> Invoke(std::string displayName, std::string avatar) = 0;
};

}  // namespace game
