#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace game {

class LevelController;

// The press on a level button of the map.
class BtnLevelClick : public WorldBtnBase {
public:
    engine::Ref<game::LevelController> LevelController;  // scene data

    void Act() override;
};

}  // namespace game
