#pragma once

#include <cstdint>
#include <string>

#include "game/core/EventHandler.h"

namespace game {

// One event-bus subscription.
struct EventModel {
    // Call order: lower delays run first.
    std::uint8_t Delay = 0;
    // The event key, compared exactly.
    std::string Type;
    EventHandler Action;
    // Static subscriptions survive scene unloads.
    bool IsStatic = false;
    // Removed once its key has been raised.
    bool OnlyOnce = false;
};

}  // namespace game
