/*
 * Wires the handler to a fake server in the same process, so tests script answers and count
 * requests without a network. The server is declared before the rig, which reads its host and port
 * while being built.
 */
#pragma once

#include "game/game_server/GameServerClient.h"
#include "tests/game/game_server/HandlerRig.h"
#include "tests/support/FakeGameServer.h"

namespace game::testing {

// The client against the loopback fake, with short timeouts for stalls.
struct FakeServerRig {
    engine::testing::FakeGameServer server;
    HandlerRig rig{server.Host(), server.Port(), engine::testing::FakeGameServer::kServerKey};
    NakamaHandler& handler = rig.handler;

    FakeServerRig() {
        engine::net::Timeouts timeouts;
        timeouts.read = std::chrono::milliseconds(500);
        // The factory keeps this pointer, so the rig must stay where it was built.
        handler.SetClientFactory([this, timeouts](const GameServerSettings& settings) {
            return std::make_shared<GameServerClient>(rig.Net(), rig.rt.scheduler(), settings,
                                                      timeouts);
        });
    }

    int Logins() const { return server.CountRequests("POST /v2/account/authenticate/device"); }
};

}  // namespace game::testing
