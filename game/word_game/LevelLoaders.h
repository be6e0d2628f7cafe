#pragma once

#include "game/word_game/GameLevelStructure.h"

namespace game {

// Where the grid and the wheel read their level from. Each gameplay scene binds
// the loader of its own mode only; the other mode's reads as unbound.
class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;
    virtual const GameLevelStructure& GetGameLevelStructure() = 0;
};

// The offline level flow's loader.
class IOfflineLevelLoader : public ILevelLoader {};

// The online match's loader.
class IOnlineLevelLoader : public ILevelLoader {};

}  // namespace game
