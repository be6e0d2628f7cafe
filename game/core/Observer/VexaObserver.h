/*
 * Static forwarders to the run's one bus, fetched at each call, so nothing is stored here. With
 * the defaults a subscription has the lowest delay, goes at scene unload and repeats.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "game/core/Mechanism.h"

namespace game::Observer {

// How game code reaches the event bus.
struct VexaObserver {
    // The bus's answer is dropped, so a refused duplicate looks like success.
    static void Listen(std::string_view type, EventHandler action, std::uint8_t delay = 0,
                       bool isStatic = false, bool onlyOnce = false) {
        Mechanism::Ins().Listen(type, std::move(action), delay, isStatic, onlyOnce);
    }
    static bool Fire(std::string_view type, const EventArg& param = {}) {
        return Mechanism::Ins().Fire(type, param);
    }
    static bool Neglect(std::string_view type, const EventHandler& handler) {
        return Mechanism::Ins().Neglect(type, handler);
    }
};

}  // namespace game::Observer
