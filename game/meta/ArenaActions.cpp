/*
 * Carries an arena purchase from the button press to the opened arena. Buy keeps the choice and
 * asks for confirmation, whose callback runs Activate; that puts payment and activation into one
 * DurableStep and goes on to Open once the step is stored. Open takes no payment itself.
 */
#include "game/meta/ArenaActions.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/core/UserMessages.h"
#include "game/economy/GemManager.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/PopupConfirm.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/StepJournal.h"

namespace game {

void Actions::Buy(int index, int fee) {
    if (!gemManager_->Has(fee)) {
        popupKeyExchange_->Open();
        return;
    }
    // Kept in members because the confirmation arrives later and its callback carries nothing but
    // this object.
    _price = fee;
    _index = index;
    popupConfirm_->Open(std::string(UserMessages::SURE_TO_ENTER_THIS_ARENA) +
                            "\nورودی: " + std::to_string(fee) + " الماس",
                        [this] { Activate(); });
}

void Actions::Activate() {
    DurableStep step("arena purchase");
    // The balance is tested again, since it may have changed while the confirmation was open.
    // Returning here leaves the step uncommitted.
    if (!gemManager_->Reduce(step, _price)) {
        popupKeyExchange_->Open();
        return;
    }
    arenaRepository_->Activate(step, _index);
    if (!journal_->Commit(std::move(step))) {
        engine::Log::Error("the purchase of arena " + std::to_string(_index) +
                           " could not be stored; nothing was paid");
        return;
    }
    gemManager_->UpdateHud();
    if (BasePopup* list = popupArena.Get())
        list->Close(false).Forget();
    Open(_index);
}

void Actions::Open(int index) {
    // Set before the detail popup opens, because the detail's widgets read this index when they
    // are enabled.
    SelectedArenaIndex::Ins().Index = index;
    if (BasePopup* list = popupArena.Get())
        list->Close(true).Forget();
    if (BasePopup* detail = popupArenaDetail.Get())
        detail->Open();
    if (index == kFreeChatArena) {
        if (BasePopup* rules = popupChatAbuseAgreement.Get())
            rules->Open();
    }
}

}  // namespace game
