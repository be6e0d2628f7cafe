/*
 * Binds the scene's components so that they can be injected into one another. Most are looked up
 * among the objects already in the scene, so the scene must contain them when they are resolved.
 */
#include "game/sudoku/SodukuGameplayInstaller.h"

#include "engine/di/Container.h"
#include "game/economy/PopupShop.h"
#include "game/front_end/LogicFreePopups.h"
#include "game/sudoku/ListCell.h"
#include "game/sudoku/ListNumbers.h"
#include "game/sudoku/PopupOfflineSudokuDefeat.h"
#include "game/sudoku/SudokoTutChecker.h"
#include "game/sudoku/SudokuButtons.h"
#include "game/sudoku/Timer.h"
#include "game/sudoku/WrongGuessCounter.h"
#include "game/word_game/PopupOfflineVictory.h"

namespace game {

void SodukuGameplayInstaller::InstallBindings(engine::Container& container) {
    // Eager marks the bindings to be created without waiting for a request; those without it, such
    // as the defeat popup, are resolved when something asks for them.
    container.Bind<ListCell>().FromComponentInHierarchy().Eager();
    container.Bind<PopupSettingLimited>().FromComponentInHierarchy().Eager();
    container.Bind<PopupShop>().FromComponentInHierarchy().Eager();
    container.Bind<PopupOfflineSudokuDefeat>().FromComponentInHierarchy();
    container.Bind<PopupOfflineVictory>().FromComponentInHierarchy();
    container.Bind<PopupSudokuTutorial>().FromComponentInHierarchy();
    // The scene builder does not place this one, so it is added to the root as a new component.
    container.Bind<SudokoTutChecker>().FromNewComponentOnRoot().Eager();
    container.Bind<ListNumbers>().FromComponentInHierarchy().Eager();
    container.Bind<Timer>().FromComponentInHierarchy().Eager();
    container.Bind<WrongGuessCounter>().FromComponentInHierarchy();
}

}  // namespace game
