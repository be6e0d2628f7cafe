/*
 * Hands the press to the level's controller; without one, nothing happens.
 */
#include "game/meta/BtnLevelClick.h"

#include "game/meta/LevelController.h"

namespace game {

void BtnLevelClick::Act() {
    if (game::LevelController* level = LevelController.Get())
        level->OnClick();
}

}  // namespace game
