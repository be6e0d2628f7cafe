#pragma once

#include "game/core/SimpleSingleton.h"

namespace game {

// A count of open popups for the back key; nothing in the game moves it yet.
class OpenPopupCounter : public SimpleSingleton<OpenPopupCounter> {
public:
    int OpenPopups = 0;

    static void IncrementOne() { ++Ins().OpenPopups; }
    static void DecreamentOne() { --Ins().OpenPopups; }
};

}  // namespace game
