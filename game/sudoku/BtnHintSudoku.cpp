/*
 * Sells one hint per click on the board. A click has to pass its guards first: no UI under the
 * pointer, a loaded board, a cell to fill and enough money. Only then is the price taken, the
 * answer filled in and shown, the observers told and the progress saved.
 */
#include "game/sudoku/BtnHintSudoku.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "game/core/ESfxKey.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/economy/PopupShop.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/VexaSfx.h"
#include "game/sudoku/ListCell.h"
#include "game/sudoku/SelectedCellManager.h"
#include "game/sudoku/SudokuCell.h"
#include "game/sudoku/SudokuRules.h"

namespace game {

void BtnHintSudoku::Inject(engine::Resolver& resolver) {
    events_ = &resolver.Resolve<engine::EventSystem>();
    vexaSfx = &resolver.Resolve<VexaSfx>();
    zubManager = &resolver.Resolve<ZubManager>();
    popupShop = &resolver.Resolve<PopupShop>();
    listCell = &resolver.Resolve<ListCell>();
}

void BtnHintSudoku::OnMouseUpAsButton() {
    if (events_->IsPointerOverUi())
        return;
    ListCell* board = listCell.Get();
    if (board == nullptr || !board->IsLoaded())
        return;
    const SelectedCellManager* selection = SelectedCellManager::Ins();
    const std::optional<int> target = SudokuRules::HintTarget(
        board->Board(), selection ? selection->SelectedIndex() : std::nullopt,
        SelectedCellManager::CanTryNum());
    // Tested before the price, so a click with nothing to fill neither costs anything nor opens
    // the shop.
    if (!target)
        return;
    if (!zubManager->HasEnough(SudokuRules::HINT_PRICE)) {
        if (PopupShop* shop = popupShop.Get())
            shop->Open();
        return;
    }
    vexaSfx->Play(ESfxKey::Click);
    zubManager->Reduce(SudokuRules::HINT_PRICE);
    board->Board().Fill(*target);
    if (SudokuCell* cell = board->Cell(*target))
        cell->Show().BindTo(engine::Ref<engine::Object>(cell)).Forget();
    Observer::VexaObserver::Fire(ObserverKey::GAMEPLAY_ON_USE_HINT);
    // Saved after Fill, so the stored progress holds the cell that was paid for.
    board->SaveLevelProgress();
}

}  // namespace game
