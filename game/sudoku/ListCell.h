#pragma once

#include <optional>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/sudoku/SudokuBoard.h"

namespace engine {
class TaskScheduler;
}

namespace game {

class CSceneManager;
class GemManager;
class LevelOrderNumber;
class ListNumbers;
class PopupOfflineVictory;
class StepJournal;
class SudokuCell;
class SudokuLevelProgressRepository;
class SudokuLevelRepository;
class Timer;
class VexaSfx;
class ZubManager;

// The board: chooses the level for the selected map level, restores an
// interrupted board, sets up its 81 cells and pays the victory.
class ListCell : public engine::Component, public engine::Injectable {
public:
    // Scene data: the cells in board order, which must be the level strings' order.
    std::vector<engine::Ref<SudokuCell>> Cells;

    bool isWon = false;

    bool IsLoaded() const { return board_.has_value(); }
    // Only once loaded.
    SudokuBoard& Board() { return *board_; }
    const SudokuBoard& Board() const { return *board_; }
    SudokuCell* Cell(int index) const;

    // Brings the pad's keys up to date after a cell changed.
    void RefreshNumbers();
    void SaveLevelProgress();
    SudokuCell* GetFirstEmpty() const;
    bool CheckIfNumIsCompleteAndCorrect(char c) const;
    // The victory, once the board shows its solution.
    void ValidateCells();

    // Completes once the board is set up, or has given up on the level.
    engine::Task<> LoadLevel();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void GiveUp(const std::string& problem);
    void PayVictory();

    std::optional<SudokuBoard> board_;
    // Application-wide services, alive for the run.
    VexaSfx* vexaSfx = nullptr;
    LevelOrderNumber* levelOrderNumber = nullptr;
    ZubManager* zubManager = nullptr;
    GemManager* gemManager = nullptr;
    StepJournal* journal_ = nullptr;
    SudokuLevelRepository* sudokuLevelRepository = nullptr;
    SudokuLevelProgressRepository* sudokuLevelProgressRepository = nullptr;
    CSceneManager* sceneManager = nullptr;
    // Scene components.
    engine::Ref<PopupOfflineVictory> popupOfflineVictory;
    engine::Ref<ListNumbers> listNumbers;
    engine::Ref<Timer> timer;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
