/*
 * Sells one revealed cell: it checks the balance, the scene objects and that a hidden cell exists,
 * and only then reveals, charges and announces the hint, in that order.
 */
#include "game/word_game/HintMechanism.h"

#include <optional>

#include "game/core/Configs.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/BasePopup.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/WordRegion.h"

namespace game {

HintMechanism::HintMechanism(LevelProgress& levelProgress, ZubManager& zubManager,
                             BasePopup& popupShop)
    : levelProgress_(&levelProgress), popupShop_(&popupShop), zubManager_(&zubManager) {}

void HintMechanism::Use() {
    if (!zubManager_->HasEnough(Configs::HINT_PRICE)) {
        if (BasePopup* shop = popupShop_.Get())
            shop->Open();
        return;
    }
    WordRegion* grid = WordRegion::Ins();
    // Both belong to the scene and may be gone; leaving here costs the player nothing.
    if (!levelProgress_ || grid == nullptr)
        return;
    const std::optional<int> hidden = levelProgress_->GetHiddenIndex();
    // With every cell shown there is nothing to sell, so the price is not taken.
    if (!hidden)
        return;
    grid->ShowCellByIndex(*hidden);
    zubManager_->Reduce(Configs::HINT_PRICE);
    Observer::VexaObserver::Fire(ObserverKey::GAMEPLAY_ON_USE_HINT);
}

}  // namespace game
