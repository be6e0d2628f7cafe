/*
 * Writes the selected offline level's number behind a fixed prefix, once, at start.
 */
#include "game/word_game/UiSyncOfflineTitle.h"

#include <string>

#include "game/persistence/SelectedOfflineLevel.h"

namespace game {

void UiSyncOfflineTitle::Start() {
    if (engine::Text* text = title.Get())
        text->SetText(kPrefix + std::to_string(SelectedOfflineLevel::Id()));
}

}  // namespace game
