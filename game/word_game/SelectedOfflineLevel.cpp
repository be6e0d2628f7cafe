/*
 * Tells whether the selected level equals the progression value of the current offline mode.
 */
#include "game/word_game/SelectedOfflineLevel.h"

#include "game/meta/OfflineGameMode.h"
#include "game/persistence/ProgressionManager.h"

namespace game {

bool SelectedOfflineLevel::IsLastLevelSelected() {
    return Id == ProgressionManager::Get(OfflineGameMode::Ins().GetProgressionKey());
}

}  // namespace game
