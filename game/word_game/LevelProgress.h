#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class PlayerPrefs;
class TaskScheduler;
}  // namespace engine

namespace game {

class DurableStep;

// The cell numbers of the grid and the record of the revealed ones, which lets
// an interrupted offline level come back as it was. The record carries no level
// number: it belongs to the offline level being played.
class LevelProgress : public engine::Component, public engine::Injectable {
public:
    static constexpr std::string_view prefKey = "word-game-progress";

    // The last cell number handed out.
    int indexToGive = 0;
    // The cells shown in this play, each once, in the order they were shown.
    std::vector<int> whichIndexesToSave;
    // The cells the record held when the level started; nothing when there was
    // no usable record.
    std::optional<std::vector<int>> savedIndexesInPreviousPlay;

    // Reads the record. A record that does not parse, or that names cells the
    // grid does not have, is ignored with a log line.
    void LoadLevelProgress();
    // The grid's cell count, against which the record is checked.
    void ExpectCells(int cellCount);
    bool IsCellShownByIndex(int cellIndex) const;
    // Records a shown cell, once.
    void ShowCellByIndex(int cellIndex);
    void SaveLevelProgress();
    // Deletes the record and flushes the store.
    void ClearLevelProgress();
    // Deletes the record as a part of a step (a win).
    void ClearLevelProgress(DurableStep& step) const;
    int GiveNextIndex() { return ++indexToGive; }
    // The lowest-numbered cell not shown yet; nothing (logged) when all are.
    std::optional<int> GetHiddenIndex() const;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> LoadAfterAFrame();
    void CheckAgainstGrid();

    engine::PlayerPrefs* prefs_ = nullptr;        // engine service
    engine::TaskScheduler* scheduler_ = nullptr;  // engine service
    std::optional<int> cellCount_;
};

}  // namespace game
