#pragma once

#include <array>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/meta/MapArithmetic.h"

namespace game {

class CameraVerticalMove;
class LevelController;

// One tile of the map: ten level buttons in numbering order and the two edge
// triggers that grow the map when the camera reaches them.
class TileController : public engine::Component, public engine::Injectable {
public:
    // Scene data.
    std::array<engine::Ref<LevelController>, MapArithmetic::kLevelsPerTile> levelControllers;
    engine::Ref<engine::GameObject> TopTrigger;
    engine::Ref<engine::GameObject> BottomTrigger;

    // Levels startIndex + 1 to endIndex; throws std::logic_error for a range
    // other than ten levels.
    void Init(int startIndex, int endIndex, bool isTopTile, bool isBottomTile);

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<CameraVerticalMove> cameraVerticalMove;
};

}  // namespace game
