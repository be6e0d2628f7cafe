#pragma once

#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/BtnBase.h"

namespace game {

class TutManager;
class WrongGuessCounter;

// Continues a lost level for the main currency.
class BtnContinueSudokuByZub : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<WrongGuessCounter> wrongGuessCounter;
};

// The Sudoku intro, shown until the Sudoku tutorial has been played; closing
// it starts the tutorial.
class PopupSudokuTutorial : public BasePopup {
public:
    engine::Task<> Close(bool animated = true) override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Task<> CloseImp(bool animated);

    engine::Ref<TutManager> tutManager;  // application-wide
};

class BtnClosePopupSudokuTutorial : public BtnBase {
public:
    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<PopupSudokuTutorial> popupSudokuTutorial;
};

}  // namespace game
