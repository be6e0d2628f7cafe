#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Runtime.h"

namespace game {

// Keeps the object it sits on (with its whole root) alive across scene loads.
class DontDestroyOnLoad : public engine::Component {
protected:
    void Awake() override { GetRuntime().DontDestroyOnLoad(GetGameObject()); }
};

}  // namespace game
