#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/tasks/Task.h"

namespace game {

// Writes a value (a JSON object) into the player's own storage object under
// the key, its members in the order given; errors propagate.
class ServerDataWriter {
public:
    virtual ~ServerDataWriter() = default;
    virtual engine::Task<> Invoke(std::string key, nlohmann::ordered_json value) = 0;
};

}  // namespace game
