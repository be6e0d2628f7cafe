/*
 * Binds CameraVerticalMove to the component found among the scene's objects, so one must carry it.
 */
#include "game/meta/MapInstaller.h"

#include "engine/di/Container.h"
#include "game/meta/CameraVerticalMove.h"

namespace game {

void MapInstaller::InstallBindings(engine::Container& container) {
    container.Bind<CameraVerticalMove>().FromComponentInHierarchy();
}

}  // namespace game
