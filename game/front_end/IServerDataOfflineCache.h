#pragma once

#include "engine/tasks/Task.h"

namespace game {

// What leaving the game asks of the progress snapshot uploader, which lives
// above the front end: upload the snapshot now.
class IServerDataOfflineCache {
public:
    virtual ~IServerDataOfflineCache() = default;
    virtual engine::Task<> SendImpl() = 0;
};

}  // namespace game
