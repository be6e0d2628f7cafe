#pragma once

#include "engine/tasks/Task.h"

namespace game {

// Logs the device in to the game server. A login already running makes this
// return at once; a refusal is handled inside (the ban signal, a log line) and
// completes normally, so a caller that needs the session looks at its own call.
class ServerConnectorExternalService {
public:
    virtual ~ServerConnectorExternalService() = default;
    virtual engine::Task<> Invoke() = 0;
};

}  // namespace game
