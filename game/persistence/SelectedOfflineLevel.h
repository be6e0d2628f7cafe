#pragma once

#include "engine/runtime/RunState.h"
#include "game/core/GameRuntime.h"

namespace game {

// The offline level the player chose on the map, shared by the word game and
// Sudoku for the whole run. The container binds one instance so the scenes can
// ask for it; the state itself belongs to the run (GameRuntime).
class SelectedOfflineLevel {
public:
    static int& Id() { return GameRuntime::State().Get<IdSlot>().value; }

    // The chosen level is the newest one: its number equals the counter of the
    // offline game being played.
    static bool IsLastLevelSelected();

private:
    struct IdSlot {
        int value = 0;
    };
};

}  // namespace game
