/*
 * Turns button clicks into calls on the Sudoku scene's objects. One button hands the paid continue
 * to WrongGuessCounter; the other closes the intro, whose Close then plays the Sudoku tutorial.
 * Inject fills the references, and each use checks that its target is still there.
 */
#include "game/sudoku/SudokuButtons.h"

#include "engine/di/Resolver.h"
#include "game/front_end/TutManager.h"
#include "game/sudoku/WrongGuessCounter.h"

namespace game {

void BtnContinueSudokuByZub::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    wrongGuessCounter = &resolver.Resolve<WrongGuessCounter>();
}

void BtnContinueSudokuByZub::ClickAction() {
    if (WrongGuessCounter* counter = wrongGuessCounter.Get())
        counter->ResetByZub();
}

void PopupSudokuTutorial::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    tutManager = &resolver.Resolve<TutManager>();
}

engine::Task<> PopupSudokuTutorial::Close(bool animated) {
    return CloseImp(animated).BindTo(engine::Ref<engine::Object>(this));
}

engine::Task<> PopupSudokuTutorial::CloseImp(bool animated) {
    // The tutorial waits for the base close to finish, so it does not start under a popup that is
    // still closing.
    co_await BasePopup::Close(animated);
    if (TutManager* manager = tutManager.Get())
        manager->Play(ETutTypes::Tutorial_Sudoku).Forget();
}

void BtnClosePopupSudokuTutorial::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupSudokuTutorial = &resolver.Resolve<PopupSudokuTutorial>();
}

void BtnClosePopupSudokuTutorial::ClickAction() {
    if (PopupSudokuTutorial* popup = popupSudokuTutorial.Get())
        popup->Close(true).Forget();
}

}  // namespace game
