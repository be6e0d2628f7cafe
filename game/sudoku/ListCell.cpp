/*
 * Loads the chosen Sudoku level into a board, hands the cells their indexes and pays the win.
 * Start launches LoadLevel, which waits for the content, builds board_, restores saved progress
 * and only then sets up the cells. While board_ is empty, the save does nothing and the board
 * queries give null or false. ValidateCells detects the win, opens the popup and goes on to
 * PayVictory when the last level is the selected one.
 */
#include "game/sudoku/ListCell.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/Configs.h"
#include "game/core/ESceneNames.h"
#include "game/core/ESfxKey.h"
#include "game/core/Progression.h"
#include "game/economy/GemManager.h"
#include "game/economy/LevelOrderNumber.h"
#include "game/economy/XpManager.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/SelectedOfflineLevel.h"
#include "game/persistence/StepJournal.h"
#include "game/persistence/SudokuLevelProgressRepository.h"
#include "game/persistence/SudokuLevelRepository.h"
#include "game/sudoku/ListNumbers.h"
#include "game/sudoku/SudokuCell.h"
#include "game/sudoku/SudokuRules.h"
#include "game/sudoku/Timer.h"
#include "game/word_game/OfflineVictoryPrize.h"
#include "game/word_game/PopupOfflineVictory.h"

namespace game {

void ListCell::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    vexaSfx = &resolver.Resolve<VexaSfx>();
    levelOrderNumber = &resolver.Resolve<LevelOrderNumber>();
    zubManager = &resolver.Resolve<ZubManager>();
    gemManager = &resolver.Resolve<GemManager>();
    journal_ = &resolver.Resolve<StepJournal>();
    sudokuLevelRepository = &resolver.Resolve<SudokuLevelRepository>();
    sudokuLevelProgressRepository = &resolver.Resolve<SudokuLevelProgressRepository>();
    sceneManager = &resolver.Resolve<CSceneManager>();
    popupOfflineVictory = &resolver.Resolve<PopupOfflineVictory>();
    listNumbers = &resolver.Resolve<ListNumbers>();
    timer = &resolver.Resolve<Timer>();
}

void ListCell::Start() {
    LoadLevel().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> ListCell::LoadLevel() {
    // The content and the level order load when the game starts; a level
    // opened in the first frames waits for them instead of taking level 1.
    SudokuLevelRepository* levels = sudokuLevelRepository;
    LevelOrderNumber* order = levelOrderNumber;
    // The lambda copies the two service pointers and not this, so the repeated test does not touch
    // the component.
    const auto ready = [levels, order] {
        return levels->IsLoaded() && order->Orders().has_value();
    };
    co_await scheduler_->WaitUntil(ready);

    const int id = order->GetRandomId(SelectedOfflineLevel::Id());
    const auto level = levels->Get(id);
    if (!level) {
        GiveUp("there is no Sudoku level " + std::to_string(id));
        co_return;
    }
    std::string problem;
    board_ = SudokuBoard::FromLevel(level->first, level->second, &problem);
    if (!board_) {
        GiveUp("Sudoku level " + std::to_string(id) + " cannot be played: " + problem);
        co_return;
    }
    const std::string progress = sudokuLevelProgressRepository->LoadProgress(level->first);
    // A failed restore is only a warning: setup goes on with board_ in place.
    if (!progress.empty() && !board_->Restore(progress, &problem))
        engine::Log::Warning("ListCell: the saved board is not restored: " + problem);

    // board_ is dropped again before giving up, so the methods that test it treat the level as not
    // loaded. Checking the count here also keeps the loop below inside Cells.
    if (Cells.size() != static_cast<std::size_t>(SudokuBoard::kCellCount)) {
        board_.reset();
        GiveUp("the board has " + std::to_string(Cells.size()) + " cells");
        co_return;
    }
    for (int i = 0; i < SudokuBoard::kCellCount; ++i) {
        if (SudokuCell* cell = Cells[i].Get())
            cell->Init(i);
    }
}

void ListCell::GiveUp(const std::string& problem) {
    // An unplayable board must neither hang the scene nor be won for free.
    engine::Log::Error("ListCell: " + problem + "; back to the map");
    sceneManager->LoadScene(ESceneNames::Map, true);
}

SudokuCell* ListCell::Cell(int index) const {
    // The negative test comes before the cast, which would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= Cells.size())
        return nullptr;
    return Cells[index].Get();
}

void ListCell::RefreshNumbers() {
    if (ListNumbers* numbers = listNumbers.Get())
        numbers->CheckAllNumbersToSeeIfTheyAreComplete();
}

void ListCell::SaveLevelProgress() {
    if (board_)
        sudokuLevelProgressRepository->SaveProgress(board_->ProgressText());
}

SudokuCell* ListCell::GetFirstEmpty() const {
    if (!board_)
        return nullptr;
    const std::optional<int> first = board_->FirstEmpty();
    return first ? Cell(*first) : nullptr;
}

bool ListCell::CheckIfNumIsCompleteAndCorrect(char c) const {
    return board_ && board_->IsNumComplete(c);
}

void ListCell::ValidateCells() {
    if (!board_ || !board_->IsSolved() || isWon)
        return;
    // Set before the payment, so a second call on the solved board neither reopens the popup nor
    // pays again.
    isWon = true;
    if (PopupOfflineVictory* popup = popupOfflineVictory.Get())
        popup->Open();
    vexaSfx->Play(ESfxKey::Win);
    // Winning a level that is not the last one still shows the popup and plays the sound, but pays
    // nothing.
    if (!SelectedOfflineLevel::IsLastLevelSelected())
        return;
    PayVictory();
}

void ListCell::PayVictory() {
    const int id = SelectedOfflineLevel::Id();
    // The step gathers the prizes and the level counter, and a single Commit stores them, so the
    // counter does not move without the prize.
    DurableStep step("offline sudoku win");
    const bool season = SudokuRules::PaysSeasonPrize(id);
    // A season level pays the season's zub and gem on top of the fixed zub prize added below.
    if (season) {
        const auto [zub, gem] = OfflineVictoryPrize::GetSeasonPrize();
        zubManager->Add(step, zub);
        gemManager->Add(step, gem);
    }
    zubManager->Add(step, Configs::OFFLINE_LEVEL_GOLD_PRIZE);
    step.AddToCounter(Progression::OFFLINE_SUDOKU_LEVEL, 1);
    // Registered before Commit, because the step is moved away there.
    step.OnDone([] { XpManager::Ins().Add(Configs::OFFLINE_LEVEL_XP_PRIZE); });
    if (journal_->Commit(std::move(step))) {
        // The displays are refreshed only after a successful Commit, and the gem display only when
        // gems were added.
        if (season)
            gemManager->UpdateHud();
        zubManager->UpdateHud();
    } else {
        // Not paid: the level stays the newest and starts afresh when played again.
        engine::Log::Error("the win of Sudoku level " + std::to_string(id) +
                           " could not be stored; nothing is paid");
    }
    // Reached after success and failure alike: the clock stops and the saved progress is cleared
    // in both cases.
    if (Timer* clock = timer.Get())
        clock->Stop();
    sudokuLevelProgressRepository->Clear().Forget();
}

}  // namespace game
