#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameRuntime.h"

namespace game {

// Base of scene components with one live instance: the first that wakes claims
// Ins, a later one destroys its own object (at the end of the frame). Ins never
// makes a component; it reads none until one has woken, and again once the
// claimed one is destroyed. The claim belongs to the running runtime
// (GameRuntime), so a new runtime starts without one.
//
// A subclass with wake work of its own calls SingletonExistingMono<T>::Awake() first.
template <class T>
class SingletonExistingMono : public engine::Component {
public:
    static T* Ins() { return GameRuntime::State().Get<Claim>().claimed.Get(); }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        engine::Ref<T>& claimed = GetRuntime().State().template Get<Claim>().claimed;
        if (claimed.Get() == nullptr) {
            claimed = engine::Ref<T>(self);
        } else if (claimed.Get() != self) {
            GetGameObject().Destroy();
        }
    }

private:
    // What one run holds for T.
    struct Claim {
        engine::Ref<T> claimed;
    };
};

}  // namespace game
