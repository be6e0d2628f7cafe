#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/sudoku/SudokuRules.h"

namespace engine {
class Image;
class TaskScheduler;
}  // namespace engine

namespace game {

class ListCell;
class PopupOfflineSudokuDefeat;
class PopupShop;
class SudokuLevelProgressRepository;
class Timer;
class VexaSfx;
class ZubManager;

// The wrong guesses of the level, one lit lamp each; the fifth loses the level,
// after which the player may continue for the main currency or by an ad.
class WrongGuessCounter : public engine::Component, public engine::Injectable {
public:
    static constexpr int MAX_ALLOWED_WRONG_ANSWERS = SudokuRules::MAX_ALLOWED_WRONG_ANSWERS;
    static constexpr double kLoadDelaySeconds = 0.1;

    // Scene data: one lamp per allowed wrong guess, and the lit lamp's sprite.
    std::vector<engine::Ref<engine::Image>> Images;
    engine::Sprite WrongImage;
    // The unlit lamp, taken from the first lamp when the counter starts.
    engine::Sprite RightImage;

    int Counter() const { return _counter; }

    void Increment();
    // Counting again from no wrong guess, the timer on from where it stood.
    void Reset();
    // Continues for the main currency, or opens the shop when it is short.
    void ResetByZub();
    void LightToRed(int index);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> LoadCounter();
    // A loss clears the saved slot a few frames later, even when the player
    // continues; once that has happened the board and the time are saved again
    // so that leaving the scene does not lose them.
    engine::Task<> SaveAgainAfterClear();

    int _counter = 0;
    // The deletion a loss started, until it has run.
    engine::Task<> pendingClear_;
    // Application-wide services, alive for the run.
    VexaSfx* vexaSfx = nullptr;
    ZubManager* zubManager = nullptr;
    SudokuLevelProgressRepository* sudokuLevelProgressRepository = nullptr;
    // Scene components.
    engine::Ref<PopupShop> popupShop;
    engine::Ref<PopupOfflineSudokuDefeat> popupOfflineSudokuDefeat;
    engine::Ref<Timer> timer;
    engine::Ref<ListCell> listCell;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
