#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace game {

class PopupSudokuTutorial;

// Opens the Sudoku intro on the Sudoku scene until the Sudoku tutorial has
// been played; skipping the tutorials does not skip this one.
class SudokoTutChecker : public engine::Component, public engine::Injectable {
public:
    static bool HasPlayed();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Ref<PopupSudokuTutorial> popupSudokuTutorial;
};

}  // namespace game
