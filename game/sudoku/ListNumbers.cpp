/*
 * Keeps a digit's key on while the board still has cells of that digit to solve, asking the board
 * about one character at a time.
 */
#include "game/sudoku/ListNumbers.h"

#include "game/sudoku/ItemNumber.h"
#include "game/sudoku/ListCell.h"

namespace game {

void ListNumbers::CheckAllNumbersToSeeIfTheyAreComplete() {
    for (const engine::Ref<ItemNumber>& item : Numbers) {
        if (item && item->character != ItemNumber::kEraser)
            CheckIfNumIsComplete(item->character);
    }
}

void ListNumbers::CheckIfNumIsComplete(char num) {
    for (const engine::Ref<ItemNumber>& item : Numbers) {
        if (!item || item->character != num)
            continue;
        // With no board attached the key stays on.
        const ListCell* board = listCell.Get();
        if (board != nullptr && board->CheckIfNumIsCompleteAndCorrect(num))
            item->Deactivate();
        else
            item->Activate();
        // Only the first key carrying the digit is updated.
        return;
    }
}

}  // namespace game
