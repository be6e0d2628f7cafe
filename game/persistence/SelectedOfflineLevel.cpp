/*
 * Looks up both numbers on every call: Id 7 with counter 7 gives true, Id 6 gives false.
 */
#include "game/persistence/SelectedOfflineLevel.h"

#include "game/core/OfflineGameMode.h"
#include "game/persistence/ProgressionManager.h"

namespace game {

bool SelectedOfflineLevel::IsLastLevelSelected() {
    return Id() == ProgressionManager::Get(OfflineGameMode::Ins().GetProgressionKey());
}

}  // namespace game
