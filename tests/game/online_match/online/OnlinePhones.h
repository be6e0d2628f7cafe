#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/AvatarRepository.h"
#include "game/economy/NicknameManager.h"
#include "tests/game/online_match/MatchRig.h"
#include "tests/support/OnlineServer.h"
#include "tests/support/RealTimeStepping.h"

namespace game::testing {

// Online tests run against the real game server; without one they skip.
class Online : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = engine::testing::OnlineServer::FromEnvironment();
        if (!server_)
            GTEST_SKIP() << engine::testing::kNoOnlineServer;
    }

    // A phone of its own (a new device, so a new account) with this name and face.
    // The account takes its name and face from the snapshot the search uploads.
    std::unique_ptr<MatchRig> Phone(const std::string& name, const std::string& avatar,
                                    const engine::testing::OnlineServer* on = nullptr) {
        return std::make_unique<MatchRig>(
            MatchRig::Options{.server = on != nullptr ? on : &*server_,
                              .prefs = {{std::string(NicknameManager::prefKey), name},
                                        {std::string(AvatarRepository::ownedPrefKey), avatar}}});
    }

    // In the match with its level set up and its grid laid out: a count from
    // the other phone is taken, and a swipe finds its answer.
    static bool ReadyToPlay(MatchRig& phone) {
        phone.MakeCurrent();
        if (!phone.InMatch())
            return false;
        const int answers = phone.Counter().AnswersLength();
        return answers > 0 && static_cast<int>(phone.Grid().LineWords().size()) == answers;
    }

    // Steps every phone, each by the real time that passed and as the current
    // game runtime, until the condition holds; false when the limit passed first.
    static bool Together(const std::vector<MatchRig*>& phones,
                         const std::function<bool()>& condition,
                         std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::vector<engine::testing::FrameStep> steps;
        for (MatchRig* phone : phones)
            steps.push_back([phone](double dt) { phone->StepAsCurrent(dt); });
        return engine::testing::StepInRealTimeUntil(steps, condition, limit,
                                                    std::chrono::milliseconds(2));
    }

    std::optional<engine::testing::OnlineServer> server_;
};

}  // namespace game::testing
