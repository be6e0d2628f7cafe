#pragma once

#include "engine/tasks/Task.h"

namespace game {

// The game server's progress snapshot uploader, as leaving the game uses it:
// upload the snapshot now.
class IServerDataOfflineCache {
public:
    virtual ~IServerDataOfflineCache() = default;
    virtual engine::Task<> SendImpl() = 0;
};

}  // namespace game
