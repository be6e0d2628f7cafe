#include "game/core/Mechanism.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameRuntime.h"

namespace game {
namespace {

// The run's bus.
struct Slot {
    std::unique_ptr<Mechanism> bus;
};

}  // namespace

Mechanism& Mechanism::Ins() {
    std::unique_ptr<Mechanism>& bus = GameRuntime::State().Get<Slot>().bus;
    if (!bus)
        bus.reset(new Mechanism());
    return *bus;
}

void Mechanism::Connect(engine::Runtime& runtime) {
    Mechanism* bus = this;
    runtime.AddSceneUnloadedHook([bus](engine::Scene&) { bus->OnSceneUnloaded(); });
}

bool Mechanism::Listen(std::string_view type, EventHandler action, std::uint8_t delay,
                       bool isStatic, bool onlyOnce) {
    DropDead();
    const bool duplicate = std::any_of(listeners_.begin(), listeners_.end(), [&](const auto& s) {
        return s.model.Type == type && s.model.Action == action;
    });
    if (duplicate)
        return false;
    // After every subscription of the same or a lower delay: a stable order.
    const auto at =
        std::upper_bound(listeners_.begin(), listeners_.end(), delay,
                         [](std::uint8_t d, const Subscription& s) { return d < s.model.Delay; });
    listeners_.insert(at, Subscription{EventModel{delay, std::string(type), std::move(action),
                                                  isStatic, onlyOnce},
                                       nextSerial_++});
    return true;
}

bool Mechanism::Fire(std::string_view type, const EventArg& param) {
    DropDead();
    std::vector<Subscription> snapshot;
    for (const auto& s : listeners_) {
        if (s.model.Type == type)
            snapshot.push_back(s);
    }
    if (snapshot.empty())
        return false;

    for (const auto& s : snapshot) {
        // A once-only subscription leaves as it is reached rather than after the
        // last call: one that ran before a later handler threw would otherwise
        // run again at the next raise, one added while this Fire runs would go
        // without its call, and its own handler could not subscribe again.
        // Those a throw keeps from being reached stay for the next raise.
        if (s.model.OnlyOnce) {
            std::erase_if(listeners_, [&](const Subscription& l) { return l.serial == s.serial; });
        }
        // Destroy is deferred to the end of the frame, but a handler may still
        // tear an object down at once; check each target at its turn.
        if (s.model.Action.IsNull() || !s.model.Action.IsAlive())
            continue;
        s.model.Action(param);
    }
    return true;
}

bool Mechanism::Neglect(std::string_view type, const EventHandler& handler) {
    DropDead();
    const auto found = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& s) {
        return s.model.Type == type && s.model.Action == handler;
    });
    if (found == listeners_.end()) {
        engine::Log::Info(
            "[VexaStrovaObserver][ERROR] Probably, you are trying to remove a method that does "
            "not exist in the list.\n\nNotFound: no subscription to \"" +
            std::string(type) + "\" has this handler");
        return false;
    }
    listeners_.erase(found);
    return true;
}

std::vector<EventModel> Mechanism::Listeners() const {
    std::vector<EventModel> models;
    models.reserve(listeners_.size());
    for (const auto& s : listeners_)
        models.push_back(s.model);
    return models;
}

void Mechanism::OnSceneUnloaded() {
    std::erase_if(listeners_, [](const Subscription& s) {
        return !s.model.IsStatic || !s.model.Action.IsAlive();
    });
}

void Mechanism::DropDead() {
    std::erase_if(listeners_, [](const Subscription& s) { return !s.model.Action.IsAlive(); });
}

}  // namespace game
