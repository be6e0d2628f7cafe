/*
 * Keeps the count of wrong guesses, shows it as lamps, and ends or revives the level. Increment
 * saves each wrong guess and, at the limit, stops the clock, starts deleting the saved level and
 * opens the defeat popup. A paid continue goes through ResetByZub to Reset, which restarts the
 * clock, clears the lamps and saves the level again once the deletion is done. pendingClear_ links
 * the two halves.
 */
#include "game/sudoku/WrongGuessCounter.h"

#include <algorithm>

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Image.h"
#include "game/core/ESfxKey.h"
#include "game/economy/PopupShop.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/SudokuLevelProgressRepository.h"
#include "game/sudoku/ListCell.h"
#include "game/sudoku/PopupOfflineSudokuDefeat.h"
#include "game/sudoku/SudokuRules.h"
#include "game/sudoku/Timer.h"

namespace game {

void WrongGuessCounter::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    vexaSfx = &resolver.Resolve<VexaSfx>();
    zubManager = &resolver.Resolve<ZubManager>();
    sudokuLevelProgressRepository = &resolver.Resolve<SudokuLevelProgressRepository>();
    popupShop = &resolver.Resolve<PopupShop>();
    popupOfflineSudokuDefeat = &resolver.Resolve<PopupOfflineSudokuDefeat>();
    timer = &resolver.Resolve<Timer>();
    listCell = &resolver.Resolve<ListCell>();
}

void WrongGuessCounter::Start() {
    // The normal sprite is read from the first lamp before LoadCounter turns any red; Reset needs
    // it to restore them.
    if (!Images.empty() && Images.front())
        RightImage = Images.front()->GetSprite();
    LoadCounter().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

void WrongGuessCounter::OnDestroy() {
    // The deletion of a lost level's slot goes on after the scene.
    pendingClear_.Forget();
}

engine::Task<> WrongGuessCounter::LoadCounter() {
    co_await scheduler_->Delay(kLoadDelaySeconds);
    // More stored than a game allows would only light lamps that are not there.
    _counter =
        std::min(sudokuLevelProgressRepository->LoadWrongGuessCounter(), MAX_ALLOWED_WRONG_ANSWERS);
    for (int i = 0; i < _counter; ++i)
        LightToRed(i);
}

void WrongGuessCounter::Increment() {
    _counter += 1;
    sudokuLevelProgressRepository->SaveWrongGuessCounter(_counter);
    // The count starts at one and the lamps at zero: the fifth wrong guess lights lamp 4 and loses
    // the level.
    LightToRed(_counter - 1);
    if (!SudokuRules::IsLost(_counter))
        return;
    if (Timer* clock = timer.Get())
        clock->Stop();
    // Kept rather than forgotten, so that SaveAgainAfterClear can wait for it.
    pendingClear_ = sudokuLevelProgressRepository->Clear();
    vexaSfx->Play(ESfxKey::LosingOnline);
    if (PopupOfflineSudokuDefeat* popup = popupOfflineSudokuDefeat.Get())
        popup->Open();
}

void WrongGuessCounter::Reset() {
    if (Timer* clock = timer.Get())
        clock->Resume();
    _counter = 0;
    for (const engine::Ref<engine::Image>& lamp : Images) {
        if (lamp)
            lamp->SetSprite(RightImage);
    }
    SaveAgainAfterClear().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> WrongGuessCounter::SaveAgainAfterClear() {
    const auto cleared = [this] { return pendingClear_.IsDone(); };
    // A save made while the deletion still runs could be deleted with it, so the board and the
    // time are written only afterwards.
    co_await scheduler_->WaitUntil(cleared);
    if (ListCell* board = listCell.Get())
        board->SaveLevelProgress();
    if (Timer* clock = timer.Get())
        clock->SaveNow();
}

void WrongGuessCounter::ResetByZub() {
    // When the balance is short, nothing is taken or reset, and the defeat popup is left as it is.
    if (!zubManager->HasEnough(SudokuRules::CONTINUE_PRICE)) {
        if (PopupShop* shop = popupShop.Get())
            shop->Open();
        return;
    }
    vexaSfx->Play(ESfxKey::LevelUp);
    zubManager->Reduce(SudokuRules::CONTINUE_PRICE);
    Reset();
    if (PopupOfflineSudokuDefeat* popup = popupOfflineSudokuDefeat.Get())
        popup->Close();
}

void WrongGuessCounter::LightToRed(int index) {
    // A count beyond the lamps set in the scene lights nothing more. The test for a negative index
    // must come before the cast, which would turn it into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= Images.size() || !Images[index])
        return;
    Images[index]->SetSprite(WrongImage);
}

}  // namespace game
