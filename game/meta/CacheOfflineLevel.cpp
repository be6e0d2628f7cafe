/*
 * Takes a snapshot of the chosen mode's counter on waking; later progress does not show until
 * another Awake.
 */
#include "game/meta/CacheOfflineLevel.h"

#include "game/core/OfflineGameMode.h"
#include "game/persistence/ProgressionManager.h"

namespace game {

void CacheOfflineLevel::Awake() {
    SingletonExistingMono<CacheOfflineLevel>::Awake();
    currentOfflineLevel = ProgressionManager::Get(OfflineGameMode::Ins().GetProgressionKey());
}

}  // namespace game
