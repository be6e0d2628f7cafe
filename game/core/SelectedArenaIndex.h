#pragma once

#include <cstdint>

#include "game/core/SimpleSingleton.h"

namespace game {

// The arena the player opened for online play, 1 to 3, for the rest of the run; 0
// until an arena is opened.
class SelectedArenaIndex : public SimpleSingleton<SelectedArenaIndex> {
public:
    std::int32_t Index = 0;
};

}  // namespace game
