#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/core/SingletonExistingMono.h"

namespace game {

// A loading page that can be held over a scene transition.
class LoadingPageManager final : public SingletonExistingMono<LoadingPageManager> {
public:
    engine::Ref<engine::GameObject> container;

    void TurnOn() {
        if (container)
            container->SetActive(true);
    }
    void TurnOff() {
        if (container)
            container->SetActive(false);
    }
};

}  // namespace game
