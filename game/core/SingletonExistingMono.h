#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"

namespace game {

// Base of scene components with one live instance: the first that wakes claims
// Ins, a later one destroys its own object (at the end of the frame). Ins never
// makes a component; it reads none until one has woken, and again once the
// claimed one is destroyed.
//
// A subclass with wake work of its own calls SingletonExistingMono<T>::Awake() first.
template <class T>
class SingletonExistingMono : public engine::Component {
public:
    static T* Ins() { return claimed_.Get(); }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (claimed_.Get() == nullptr) {
            claimed_ = engine::Ref<T>(self);
        } else if (claimed_.Get() != self) {
            GetGameObject().Destroy();
        }
    }

private:
    static inline engine::Ref<T> claimed_;
};

}  // namespace game
