/*
 * Opens the Sudoku introduction at scene start unless the tutorial counts as played; it only reads
 * that state, so recording it is left to other code.
 */
#include "game/sudoku/SudokoTutChecker.h"

#include "engine/di/Resolver.h"
#include "game/front_end/TutChecker.h"
#include "game/sudoku/SudokuButtons.h"

namespace game {

bool SudokoTutChecker::HasPlayed() {
    return TutChecker::HasPlayed(ETutTypes::Tutorial_Sudoku);
}

void SudokoTutChecker::Inject(engine::Resolver& resolver) {
    popupSudokuTutorial = &resolver.Resolve<PopupSudokuTutorial>();
}

void SudokoTutChecker::Start() {
    if (HasPlayed())
        return;
    if (PopupSudokuTutorial* popup = popupSudokuTutorial.Get())
        popup->Open();
}

}  // namespace game
