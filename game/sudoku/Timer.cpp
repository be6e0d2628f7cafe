/*
 * Counts the level's seconds in a loop that saves and redraws at each step. Start loads the stored
 * time and resumes at once. Resume starts a new loop, while Stop only lowers a flag that the loop
 * reads at its next turn.
 */
#include "game/sudoku/Timer.h"

#include <limits>

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "game/persistence/SudokuLevelProgressRepository.h"
#include "game/sudoku/SudokuRules.h"

namespace game {

void Timer::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    sudokuLevelProgressRepository = &resolver.Resolve<SudokuLevelProgressRepository>();
}

void Timer::Start() {
    Counter = sudokuLevelProgressRepository->LoadTimer();
    DoSync();
    Resume();
}

void Timer::Resume() {
    shouldCount = true;
    StartCounting().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> Timer::StartCounting() {
    const int generation = ++loopGeneration_;
    // After Stop and Resume within the same second, the old loop wakes to find shouldCount true
    // again; the changed generation is what ends it.
    while (shouldCount && generation == loopGeneration_) {
        // Stops at the top: a stored time may already stand there.
        if (Counter < std::numeric_limits<int>::max())
            Counter += 1;
        SaveNow();
        DoSync();
        co_await scheduler_->Delay(1.0);
    }
}

void Timer::SaveNow() {
    sudokuLevelProgressRepository->SaveTimer(Counter);
}

void Timer::DoSync() {
    if (engine::Text* text = Sync.Get())
        text->SetText(SudokuRules::FormatTimer(Counter));
}

}  // namespace game
