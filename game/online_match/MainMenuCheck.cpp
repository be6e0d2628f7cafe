/*
 * Opens the popup when the run-wide flag is set, clearing the flag first.
 */
#include "game/online_match/MainMenuCheck.h"

#include "game/front_end/BasePopup.h"

namespace game {

void MainMenuCheck::Start() {
    if (!ShouldLoadArenaDetail())
        return;
    ShouldLoadArenaDetail() = false;
    if (BasePopup* popup = popupArenaDetail.Get())
        popup->Open();
}

}  // namespace game
