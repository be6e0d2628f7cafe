#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/RunState.h"
#include "game/core/GameRuntime.h"

namespace game {

class VexaMusic;

// Switches between the menu music and the gameplay music as scenes change.
class MusicHandler final : public engine::Component, public engine::Injectable {
public:
    // Shared by every instance; the menu music plays when the program starts.
    static bool& isMenu() { return GameRuntime::State().Get<IsMenuSlot>().value; }

    // With the name of the scene that just became active.
    void OnActiveSceneChanged(std::string_view sceneName);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    VexaMusic* vexaMusic_ = nullptr;  // same root, lives for the run

    // For the run (GameRuntime), so each runtime starts afresh.
    struct IsMenuSlot {
        bool value = true;
    };
};

}  // namespace game
