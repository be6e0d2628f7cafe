/*
 * Setting up a tile numbers its ten level buttons, adjusts how far the camera may travel and
 * switches on the edge triggers asked for. Init reads the tile's height for the camera limits, so
 * the tile must be in its final place, and injected, before the call.
 */
#include "game/meta/TileController.h"

#include <algorithm>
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
    // The range leaves out startIndex and includes endIndex. With levels 21 to 30 (startIndex 20)
    // and a counter of 27, the button is at index 27 - 20 - 1 = 6, which the loop below numbers 20
    // + 6 + 1 = 27.
    const int counter = ProgressionManager::Get(OfflineGameMode::Ins().GetProgressionKey());
    // The current level's button, when this tile holds it.
    const LevelController* current = counter > startIndex && counter <= endIndex
                                         ? levelControllers[counter - startIndex - 1].Get()
                                         : nullptr;
    const float currentHeight = current != nullptr ? current->GetTransform().Position().y : height;
    if (CameraVerticalMove* camera = cameraVerticalMove.Get()) {
        // The tile that starts at 0 holds level 1, so its centre is the camera's lowest point.
        if (startIndex == 0)
            camera->SetBottomClamp(height);
        // High enough that the current level can sit in the middle of the
        // screen, clear of the bar at the top.
        if (endIndex >= counter)
            camera->SetTopClamp(std::max(height, currentHeight));
        if (current != nullptr)
            camera->CentreOn(currentHeight);
    }
    for (int i = 0; i < MapArithmetic::kLevelsPerTile; ++i) {
        if (LevelController* level = levelControllers[i].Get())
            level->Init(startIndex + i + 1).BindTo(engine::Ref<engine::Object>(level)).Forget();
    }
    // Triggers are switched on here but not off; a tile in the middle keeps the state its template
    // gave them.
    if (isTopTile && TopTrigger)
        TopTrigger->SetActive(true);
    if (isBottomTile && BottomTrigger)
        BottomTrigger->SetActive(true);
}

}  // namespace game
