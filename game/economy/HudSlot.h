#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/runtime/Object.h"

namespace game {

// A single callback slot that a widget fills; the last one to fill it wins.
// The slot goes quiet once the widget it names is destroyed, so a widget of an
// unloaded scene is never called.
template <class... Args>
class HudSlot {
public:
    // owner: the object the callback calls into; null for a callback that
    // lives for the run.
    void Set(std::function<void(Args...)> callback, const engine::Object* owner = nullptr) {
        callback_ = std::move(callback);
        tracksOwner_ = owner != nullptr;
        owner_ = owner != nullptr ? owner->AliveToken() : std::weak_ptr<const void>();
    }
    bool IsLive() const { return callback_ && (!tracksOwner_ || !owner_.expired()); }
    void operator()(Args... args) const {
        if (IsLive())
            callback_(args...);
    }

private:
    std::function<void(Args...)> callback_;
    bool tracksOwner_ = false;
    std::weak_ptr<const void> owner_;
};

}  // namespace game
