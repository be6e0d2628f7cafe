/*
 * Registers listeners on a rig and keeps what they hear in plain fields, in order of arrival, for
 * tests to compare.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "tests/game/game_server/HandlerRig.h"

namespace game::testing {

// What the match relay told the game, through the listeners the game registers.
struct Heard {
    // Name, avatar and level, in the order the listener receives them.
    std::vector<std::tuple<std::string, std::string, int>> found;
    int failed = 0;
    std::vector<int> progress;
    std::vector<std::string> chat;
    int left = 0;

    // The listeners hold this pointer, so the object must not move and must outlive any event the
    // rig still delivers.
    explicit Heard(HandlerRig& rig) {
        rig.Get<IRegisterMatchMakingEvents>().Invoke(
            [this](std::string name, std::string avatar, int level) {
                found.emplace_back(name, avatar, level);
            },
            [this] { ++failed; });
        rig.Get<RegisterToProgressEvent>().Invoke([this](int p) { progress.push_back(p); });
        rig.Get<RegisterToChatEvent>().Invoke([this](std::string line) { chat.push_back(line); });
        rig.Get<RegisterToOpponentLeaveExternalService>().Invoke([this] { ++left; });
    }
};

}  // namespace game::testing
