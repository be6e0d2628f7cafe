#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/EventModel.h"

namespace engine {
class Runtime;
}

namespace game {

// The string-keyed event bus, one for the run (GameRuntime). Handlers of a key run in
// ascending delay order (equal delays in subscription order). Every scene unload
// drops the subscriptions that are not static. Main thread only.
class Mechanism {
public:
    static Mechanism& Ins();

    // Joins the bus's scene-unload purge to the runtime that runs the game; once per runtime.
    void Connect(engine::Runtime& runtime);

    // False when the same handler already listens to this key; the existing
    // subscription keeps its own delay and flags.
    bool Listen(std::string_view type, EventHandler action, std::uint8_t delay, bool isStatic,
                bool onlyOnce);
    // Calls the handlers that listened to `type` when the call began. False when there were none.
    bool Fire(std::string_view type, const EventArg& param = {});
    // Removes the first subscription of `type` with this handler.
    bool Neglect(std::string_view type, const EventHandler& handler);

    std::vector<EventModel> Listeners() const;

private:
    struct Subscription {
        EventModel model;
        // Tells a subscription apart from a later one with the same handler and key.
        std::uint64_t serial;
    };

    Mechanism() = default;
    void OnSceneUnloaded();
    // A handler whose target object is gone can never run again.
    void DropDead();

    std::vector<Subscription> listeners_;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace game
