#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RunState.h"
#include "game/core/GameRuntime.h"

namespace game {

class BasePopup;

// Back from a match, the main menu opens the arena's detail again, so the
// next search is a press away.
class MainMenuCheck : public engine::Component {
public:
    engine::Ref<BasePopup> popupArenaDetail;  // scene data

    // Kept for the run: set when a match is left, cleared by the first main
    // menu that starts with it.
    static bool& ShouldLoadArenaDetail() { return GameRuntime::State().Get<Flag>().value; }
    static void ShouldLoadArena() { ShouldLoadArenaDetail() = true; }

protected:
    void Start() override;

private:
    struct Flag {
        bool value = false;
    };
};

}  // namespace game
