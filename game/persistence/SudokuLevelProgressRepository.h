#pragma once

#include <string>
#include <string_view>

#include "engine/tasks/Task.h"

namespace engine {
class PlayerPrefs;
class TaskScheduler;
}  // namespace engine

namespace game {

// The one saved slot of an interrupted Sudoku level, in player prefs: the board, the
// elapsed seconds and the wrong guesses.
class SudokuLevelProgressRepository {
public:
    static constexpr std::string_view kProgressKey = "sudoku-progress";
    static constexpr std::string_view kTimerKey = "sudoku-timer";
    static constexpr std::string_view kWrongGuessCounterKey = "sudoku-wrong-guess-counter";
    // Frames between Clear and the keys' removal.
    static constexpr int kClearDelayFrames = 10;

    SudokuLevelProgressRepository(engine::PlayerPrefs& prefs, engine::TaskScheduler& scheduler);

    // The saved board for the level whose puzzle is quiz; empty when none is saved. The
    // slot has no level number, so a board that cannot belong to this puzzle (another
    // length, a character other than "." and the digits 1 to 9, or a given cell
    // changed) is discarded with the whole slot, with a warning.
    std::string LoadProgress(std::string_view quiz);
    void SaveProgress(std::string_view progress);
    int LoadTimer() const;
    void SaveTimer(int timer);
    int LoadWrongGuessCounter() const;
    void SaveWrongGuessCounter(int i);
    // Deletes the slot kClearDelayFrames frames later.
    engine::Task<> Clear();

private:
    engine::PlayerPrefs& prefs_;
    engine::TaskScheduler& scheduler_;
};

}  // namespace game
