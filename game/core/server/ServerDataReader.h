#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/tasks/Task.h"

namespace game {

// Reads the player's own storage object under the key: its value (a JSON
// object), or nothing when the player never wrote it. The caller maps it to
// its record; errors propagate.
class ServerDataReader {
public:
    virtual ~ServerDataReader() = default;
    virtual engine::Task<std::optional<nlohmann::json>> Invoke(std::string key) = 0;
};

}  // namespace game
