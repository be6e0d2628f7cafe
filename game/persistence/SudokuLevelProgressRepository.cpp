/*
 * Stores an interrupted level under three separate prefs keys, each read and written on its own.
 * LoadProgress compares the board with the puzzle and drops all three keys on a mismatch, so it
 * should be called before the timer and the wrong guesses are read. Clear removes the same keys
 * after a delay, through a coroutine that works on the prefs directly.
 */
#include "game/persistence/SudokuLevelProgressRepository.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/TaskScheduler.h"

namespace game {
namespace {

bool BelongsTo(std::string_view board, std::string_view quiz) {
    if (board.size() != quiz.size())
        return false;
    for (std::size_t i = 0; i < board.size(); ++i) {
        const char cell = board[i];
        if (cell != '.' && (cell < '1' || cell > '9'))
            return false;
        // Only the puzzle's given cells are compared: for the quiz "5.." the board "53." belongs
        // and "63." does not. Whether the player's own digits are right is not looked at.
        if (quiz[i] != '.' && cell != quiz[i])
            return false;
    }
    return true;
}

void DeleteSlot(engine::PlayerPrefs& prefs) {
    prefs.DeleteKey(SudokuLevelProgressRepository::kTimerKey);
    prefs.DeleteKey(SudokuLevelProgressRepository::kProgressKey);
    prefs.DeleteKey(SudokuLevelProgressRepository::kWrongGuessCounterKey);
}

// Holds no reference to the repository, which may be gone before the frames pass.
engine::Task<> ClearAfterFrames(engine::PlayerPrefs& prefs, engine::TaskScheduler& scheduler) {
    // The references are held across the wait, so prefs and scheduler must outlive it. Whatever is
    // saved to the slot during these frames is deleted too.
    co_await scheduler.Frames(SudokuLevelProgressRepository::kClearDelayFrames);
    DeleteSlot(prefs);
}

}  // namespace

SudokuLevelProgressRepository::SudokuLevelProgressRepository(engine::PlayerPrefs& prefs,
                                                             engine::TaskScheduler& scheduler)
    : prefs_(prefs), scheduler_(scheduler) {}

std::string SudokuLevelProgressRepository::LoadProgress(std::string_view quiz) {
    std::string board = prefs_.GetString(kProgressKey, "");
    if (board.empty() || BelongsTo(board, quiz))
        return board;
    engine::Log::Warning("SudokuLevelProgressRepository: the saved board '" + board +
                         "' does not belong to this level; discarded");
    DeleteSlot(prefs_);
    return {};
}

void SudokuLevelProgressRepository::SaveProgress(std::string_view progress) {
    prefs_.SetString(kProgressKey, progress);
}

int SudokuLevelProgressRepository::LoadTimer() const {
    // Falls back to 0 in both cases: as the default handed to ReadInt, and when ReadInt gives
    // nothing.
    return prefs_.ReadInt(kTimerKey, 0).value_or(0);
}

void SudokuLevelProgressRepository::SaveTimer(int timer) {
    prefs_.SetInt(kTimerKey, timer);
}

int SudokuLevelProgressRepository::LoadWrongGuessCounter() const {
    return prefs_.ReadInt(kWrongGuessCounterKey, 0).value_or(0);
}

void SudokuLevelProgressRepository::SaveWrongGuessCounter(int i) {
    prefs_.SetInt(kWrongGuessCounterKey, i);
}

engine::Task<> SudokuLevelProgressRepository::Clear() {
    return ClearAfterFrames(prefs_, scheduler_);
}

}  // namespace game
