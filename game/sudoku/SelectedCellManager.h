#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Ref.h"
#include "game/core/SingletonExistingMono.h"
#include "game/sudoku/SudokuSelection.h"

namespace game {

class ListCell;
class SudokuCell;

// The board's selected cell, and the short lock on guesses after a wrong one.
// The lock belongs to the process, not the scene: it opens by itself about
// 1.5 s after it began, counted by whichever manager is alive.
class SelectedCellManager : public SingletonExistingMono<SelectedCellManager>,
                            public engine::Injectable {
public:
    SudokuCell* Selected() const;
    std::optional<int> SelectedIndex() const { return selection_.Selected(); }

    // The selected cell again deselects; another moves the selection there.
    void Set(SudokuCell& cell);
    // The selected cell's guess, unless the lock is on.
    void TryNum(char num);

    static bool CanTryNum() { return inputLock_.CanTryNum; }
    static void LockInput() { inputLock_.Lock(); }
    static const InputLock& Lock() { return inputLock_; }
    // Opens the lock at once; for tests that run one after another in a process.
    static void ResetLock() { inputLock_ = {}; }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Update() override;

private:
    static inline InputLock inputLock_;

    SudokuSelection selection_;
    engine::Ref<ListCell> listCell_;
};

}  // namespace game
