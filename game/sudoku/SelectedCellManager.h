#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RunState.h"
#include "game/core/GameRuntime.h"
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

    static bool CanTryNum() { return RunLock().CanTryNum; }
    static void LockInput() { RunLock().Lock(); }
    static const InputLock& Lock() { return RunLock(); }
    // Opens the lock at once; for tests that run one after another in a process.
    static void ResetLock() { RunLock() = {}; }

protected:
    void Inject(engine::Resolver& resolver) override;
    void Update() override;

private:
    static InputLock& RunLock() { return GameRuntime::State().Get<InputLockSlot>().value; }

    SudokuSelection selection_;
    engine::Ref<ListCell> listCell_;

    // For the run (GameRuntime), so each runtime starts afresh.
    struct InputLockSlot {
        InputLock value{};
    };
};

}  // namespace game
