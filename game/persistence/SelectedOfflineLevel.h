#pragma once

namespace game {

// The offline level the player chose on the map, shared by the word game and
// Sudoku for the whole run. The container binds one instance so the scenes can
// ask for it; the state itself is static.
class SelectedOfflineLevel {
public:
    static inline int Id = 0;

    // The chosen level is the newest one: its number equals the counter of the
    // offline game being played.
    static bool IsLastLevelSelected();
};

}  // namespace game
