#pragma once

#include "game/core/SimpleSingleton.h"

namespace game {

enum class EGameModes : int {
    Online = 0,
    Offline = 1,
};

// Whether the word-game scene serves an online match or an offline level. The
// scene's callers set it before loading; until then it holds Online.
class GameMode : public SimpleSingleton<GameMode> {
public:
    EGameModes Mode = EGameModes::Online;

    static bool IsOffline() { return Ins().Mode == EGameModes::Offline; }
    static bool IsOnLine() { return Ins().Mode == EGameModes::Online; }
};

}  // namespace game
