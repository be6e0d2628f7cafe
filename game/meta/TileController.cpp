#include "game/meta/TileController.h"

#include <stdexcept>

#include "engine/di/Resolver.h"
#include "game/core/OfflineGameMode.h"
#include "game/meta/CameraVerticalMove.h"
#include "game/meta/LevelController.h"
#include "game/persistence/ProgressionManager.h"

namespace game {

void TileController::Inject(engine::Resolver& resolver) {
    cameraVerticalMove = &resolver.Resolve<CameraVerticalMove>();
}

void TileController::Init(int startIndex, int endIndex, bool isTopTile, bool isBottomTile) {
    if (endIndex - startIndex != MapArithmetic::kLevelsPerTile)
        throw std::logic_error("ONLY 10 LEVELS IN A TILE IS ALLOWED");
    const float height = GetTransform().Position().y;
    if (CameraVerticalMove* camera = cameraVerticalMove.Get()) {
        if (startIndex == 0)
            camera->SetBottomClamp(height);
        if (endIndex >= ProgressionManager::Get(OfflineGameMode::Ins().GetProgressionKey()))
            camera->SetTopClamp(height);
    }
    for (int i = 0; i < MapArithmetic::kLevelsPerTile; ++i) {
        if (LevelController* level = levelControllers[i].Get())
            level->Init(startIndex + i + 1).BindTo(engine::Ref<engine::Object>(level)).Forget();
    }
    if (isTopTile && TopTrigger)
        TopTrigger->SetActive(true);
    if (isBottomTile && BottomTrigger)
        BottomTrigger->SetActive(true);
}

}  // namespace game
