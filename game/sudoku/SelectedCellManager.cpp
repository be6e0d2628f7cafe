/*
 * Turns the selection's index into a cell, tells the other cells about changes through observer
 * events, and passes guesses to the selected cell while the lock is open.
 */
#include "game/sudoku/SelectedCellManager.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/sudoku/ListCell.h"
#include "game/sudoku/SudokuCell.h"

namespace game {

void SelectedCellManager::Inject(engine::Resolver& resolver) {
    listCell_ = &resolver.Resolve<ListCell>();
}

SudokuCell* SelectedCellManager::Selected() const {
    const std::optional<int> index = selection_.Selected();
    const ListCell* board = listCell_.Get();
    return index && board != nullptr ? board->Cell(*index) : nullptr;
}

void SelectedCellManager::Set(SudokuCell& cell) {
    // Read before selection_ changes, because Selected() would afterwards return the new cell.
    SudokuCell* previous = Selected();
    const SelectionChange change = selection_.Set(cell.Index());
    if (change.unmarked && previous != nullptr)
        previous->isSelected = false;
    // The old cell's flag is already cleared when this event fires. Tapping the selected cell
    // again stops here; a move goes on to deselect the old cell and highlight the new one.
    Observer::VexaObserver::Fire(ObserverKey::SUDOKU_DESELECT_ALL);
    if (change.unmarked && change.marked && previous != nullptr)
        previous->DeSelect();
    if (change.marked) {
        cell.isSelected = true;
        cell.Highlight();
        Observer::VexaObserver::Fire(ObserverKey::SUDOKU_SELECT_SIMILAR, cell.CurrentCharacter());
    }
}

void SelectedCellManager::TryNum(char num) {
    SudokuCell* selected = Selected();
    // Without a selection, or while locked, the guess is dropped, not queued.
    if (selected != nullptr && CanTryNum())
        selected->TryNum(num).BindTo(engine::Ref<engine::Object>(selected)).Forget();
}

void SelectedCellManager::Update() {
    RunLock().Step(static_cast<float>(GetRuntime().Time().deltaTime));
}

}  // namespace game
