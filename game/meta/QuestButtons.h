#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace game {

class ItemQuest;
class PopupMission;

// The gift badge of a quest row: claims the row's goal, with the button sound.
class BtnGetQuestPrize final : public BtnBase {
public:
    engine::Ref<ItemQuest> quest;  // scene data: its row

    void ClickAction() override;
};

// The main menu's object that opens the quest popup.
class BtnOpenMissionPopup final : public WorldBtnBase {
public:
    engine::Ref<PopupMission> popupMission;  // scene data

    void Act() override;
};

}  // namespace game
