/*
 * Each button passes its action to the object that its scene reference names, and an empty
 * reference makes it do nothing.
 */
#include "game/meta/QuestButtons.h"

#include "game/meta/ItemQuest.h"
#include "game/meta/PopupMission.h"

namespace game {

void BtnGetQuestPrize::ClickAction() {
    if (ItemQuest* row = quest.Get())
        row->GetPrize();
}

void BtnOpenMissionPopup::Act() {
    if (PopupMission* popup = popupMission.Get())
        popup->Open();
}

}  // namespace game
