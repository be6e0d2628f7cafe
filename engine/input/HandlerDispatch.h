#pragma once

#include <vector>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Guard.h"
#include "engine/runtime/Ref.h"

namespace engine {

// Whether an active, enabled component of the object implements Handler.
template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (c->IsActiveAndEnabled() && !c->IsDestroyRequested() && dynamic_cast<Handler*>(c.get()))
            return true;
    }
    return false;
}

// Calls `call(handler)` on every active, enabled component of the object that
// implements Handler, each inside the exception boundary. The components are
// taken first, so a handler may add, remove or destroy components meanwhile.
template <class Handler, class F>
void SendToHandlers(const GameObject& object, const char* event, F&& call) {
    std::vector<Ref<Component>> targets;
    for (const auto& c : object.Components()) {
        if (dynamic_cast<Handler*>(c.get()))
            targets.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : targets) {
        Component* c = ref.Get();
        if (c == nullptr || !c->IsActiveAndEnabled() || c->IsDestroyRequested())
            continue;
        Guarded([&] { return c->Describe() + "." + event; },
                [&] { call(*dynamic_cast<Handler*>(c)); });
    }
}

}  // namespace engine
