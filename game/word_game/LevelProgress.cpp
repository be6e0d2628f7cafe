/*
 * Keeps two lists of cell numbers: the one read from the store a frame after Start, which answers
 * whether a cell was shown before, and the one gathered in this play, which is saved and searched
 * for hints. A restored cell therefore counts as shown for saving and hints only once it is passed
 * to ShowCellByIndex.
 */
#include "game/word_game/LevelProgress.h"

#include <algorithm>
#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/GameMode.h"
#include "game/persistence/DurableStep.h"
#include "game/word_game/RevealRecord.h"

namespace game {

void LevelProgress::Inject(engine::Resolver& resolver) {
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void LevelProgress::Start() {
    LoadAfterAFrame().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> LevelProgress::LoadAfterAFrame() {
    co_await scheduler_->NextFrame();
    // Online matches keep no record.
    if (GameMode::IsOffline())
        LoadLevelProgress();
}

void LevelProgress::LoadLevelProgress() {
    // Clearing first means an absent record leaves no cells from an earlier load.
    savedIndexesInPreviousPlay.reset();
    const std::string text = prefs_->GetString(prefKey);
    if (text.empty())
        return;
    savedIndexesInPreviousPlay = RevealRecord::Parse(text);
    CheckAgainstGrid();
}

void LevelProgress::ExpectCells(int cellCount) {
    cellCount_ = cellCount;
    CheckAgainstGrid();
}

// Called after loading and after the cell count arrives, as either may come first; it does nothing
// until both are known. A record that fails is dropped whole, not cell by cell.
void LevelProgress::CheckAgainstGrid() {
    if (!savedIndexesInPreviousPlay || !cellCount_)
        return;
    if (RevealRecord::FitsGrid(*savedIndexesInPreviousPlay, *cellCount_))
        return;
    engine::Log::Warning("LevelProgress: the saved revealed cells " +
                         RevealRecord::Serialize(*savedIndexesInPreviousPlay) +
                         " name cells this grid of " + std::to_string(*cellCount_) +
                         " cells does not have; no cell is restored");
    savedIndexesInPreviousPlay.reset();
}

bool LevelProgress::IsCellShownByIndex(int cellIndex) const {
    return savedIndexesInPreviousPlay &&
           std::find(savedIndexesInPreviousPlay->begin(), savedIndexesInPreviousPlay->end(),
                     cellIndex) != savedIndexesInPreviousPlay->end();
}

void LevelProgress::ShowCellByIndex(int cellIndex) {
    if (std::find(whichIndexesToSave.begin(), whichIndexesToSave.end(), cellIndex) ==
        whichIndexesToSave.end())
        whichIndexesToSave.push_back(cellIndex);
}

// Replaces the stored record with this play's list alone, so restored cells not shown again by
// then are lost from it.
void LevelProgress::SaveLevelProgress() {
    prefs_->SetString(prefKey, RevealRecord::Serialize(whichIndexesToSave));
}

void LevelProgress::ClearLevelProgress() {
    prefs_->DeleteKey(prefKey);
    prefs_->Save();
}

// Only adds the deletion to the caller's step; unlike the overload above, it does not touch or
// flush the store itself.
void LevelProgress::ClearLevelProgress(DurableStep& step) const {
    step.DeleteKey(prefKey);
}

// Numbers start at 1 because GiveNextIndex increments before returning. With 5 handed out and 1, 2
// and 4 shown, the result is 3.
std::optional<int> LevelProgress::GetHiddenIndex() const {
    for (int index = 1; index <= indexToGive; ++index) {
        if (std::find(whichIndexesToSave.begin(), whichIndexesToSave.end(), index) ==
            whichIndexesToSave.end())
            return index;
    }
    engine::Log::Info("there is no other hidden index!");
    return std::nullopt;
}

}  // namespace game
