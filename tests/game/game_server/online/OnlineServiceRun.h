#pragma once

#include <chrono>

#include "tests/game/game_server/ServiceRun.h"
#include "tests/support/OnlineServer.h"

namespace game::testing {

inline constexpr double kHourSeconds = 3600;

// A run of the game whose game-server client talks to the real server.
inline ServiceRun::Options OnServer(const engine::testing::OnlineServer& server) {
    ServiceRun::Options options;
    options.server = {server.scheme, server.host, server.port, server.key};
    return options;
}

// Lets a few frames pass in step with the wall clock, for what should not happen.
inline void Idle(ServiceRun& run) {
    run.WaitFor([] { return false; }, std::chrono::milliseconds(500));
}

}  // namespace game::testing
