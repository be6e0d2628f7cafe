#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/game_server/HandlerRig.h"
#include "tests/support/OnlineServer.h"
#include "tests/support/RealTimeStepping.h"

namespace game::testing {

// What the module in server/ writes at start.
inline nlohmann::json ModuleConfiguration() {
    std::ifstream file(std::string(QUOREL_SOURCE_DIR) + "/server/configuration.json");
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Online tests run against the real game server with the project's module;
// without one they skip with one line.
class Online : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = engine::testing::OnlineServer::FromEnvironment();
        if (!server_)
            GTEST_SKIP() << engine::testing::kNoOnlineServer;
    }

    // A new player (a device of its own) on the server, or on another port of it.
    std::unique_ptr<HandlerRig> Player(std::optional<int> port = std::nullopt) {
        auto rig =
            std::make_unique<HandlerRig>(server_->host, port.value_or(server_->port), server_->key);
        rig->handler.Scheme = server_->scheme;
        return rig;
    }

    // Logs the player in; its session, which must exist.
    static const ApiSession& LogIn(HandlerRig& rig) {
        rig.Await(rig.Get<ServerConnectorExternalService>().Invoke());
        EXPECT_NE(rig.handler.CurrentSession(), nullptr) << "the login failed";
        static const ApiSession none;
        return rig.handler.CurrentSession() != nullptr ? *rig.handler.CurrentSession() : none;
    }

    // Steps every player's runtime, each by the real time that passed, until
    // the condition holds; false when the limit passed first.
    static bool RunTogether(const std::vector<HandlerRig*>& players,
                            const std::function<bool()>& condition,
                            std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::vector<engine::testing::FrameStep> steps;
        for (HandlerRig* player : players)
            steps.push_back([player](double dt) { player->rt.Step(dt); });
        return engine::testing::StepInRealTimeUntil(steps, condition, limit);
    }

    std::optional<engine::testing::OnlineServer> server_;
};

}  // namespace game::testing
