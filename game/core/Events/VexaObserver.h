/*
 * Subscribes handlers to three lifecycle keys through Mechanism, passing true for the static flag.
 * The scene helpers default to a single call, while OnPauseAndQuit defaults to repeated ones.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/EventNames.h"
#include "game/core/Mechanism.h"

namespace game::Events {

// Static subscriptions to the lifecycle keys; they survive scene unloads.
struct VexaObserver {
    static void OnSceneLoad(std::string_view sceneName, EventHandler action, std::uint8_t delay = 0,
                            bool onlyOnce = true) {
        // For "Map" this gives "OnSceneLoad_Map", the same text EventNotifier builds from the
        // scene's name. Keys are compared exactly, so the name must match in case too.
        Mechanism::Ins().Listen(std::string(EventNames::ON_SCENE_LOAD) + std::string(sceneName),
                                std::move(action), delay, true, onlyOnce);
    }
    static void OnSceneUnload(std::string_view sceneName, EventHandler action,
                              std::uint8_t delay = 0, bool onlyOnce = true) {
        Mechanism::Ins().Listen(std::string(EventNames::ON_SCNE_UNLOAD) + std::string(sceneName),
                                std::move(action), delay, true, onlyOnce);
    }
    // Every focus loss and every quit.
    static void OnPauseAndQuit(EventHandler action, std::uint8_t delay = 0, bool onlyOnce = false) {
        Mechanism::Ins().Listen(EventNames::ON_PAUSE_AND_QUIT, std::move(action), delay, true,
                                onlyOnce);
    }
};

}  // namespace game::Events
