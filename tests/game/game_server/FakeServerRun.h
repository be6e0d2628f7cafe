#pragma once

#include <chrono>
#include <string>

#include "tests/game/game_server/ServiceRun.h"
#include "tests/support/FakeGameServer.h"

namespace game::testing {

inline constexpr double kHour = 3600;

// A run whose game-server client talks to the loopback fake.
inline ServiceRun::Options OnFake(const engine::testing::FakeGameServer& server) {
    ServiceRun::Options options;
    options.server = {"http", server.Host(), server.Port(),
                      engine::testing::FakeGameServer::kServerKey};
    return options;
}

// Lets a few frames pass in step with the wall clock, for what should not happen.
inline void Settle(ServiceRun& run) {
    run.WaitFor([] { return false; }, std::chrono::milliseconds(300));
}

inline std::string Now(ServiceRun& run) {
    return run.test.localClock().Now().ToIsoString();
}

}  // namespace game::testing
