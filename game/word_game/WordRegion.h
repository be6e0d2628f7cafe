#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/platform/Math.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/RunState.h"
#include "game/core/GameRuntime.h"
#include "game/core/SingletonExistingMono.h"
#include "game/word_game/GameLevelStructure.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class IExtraWordJudge;
class ILevelLoader;
class IOfflineRightGuessCounter;
class IOnlinePlayerCorrectCounter;
class IRepeatedWordToast;
class LevelProgress;
class LineWord;
class Cell;
class CSceneManager;
class VexaSfx;
class WordRegionRow;
struct GridPacking;

// The answer grid: one box per letter of every answer, packed into rows that
// fit the grid area, words and letters right to left. It reveals cells and
// answers, judges released words and declares the grid complete. The same grid
// serves offline levels and online matches.
class WordRegion : public SingletonExistingMono<WordRegion>, public engine::Injectable {
public:
    // Cell numbers stay below this (a record of a bigger grid could not be trusted).
    static constexpr int kMostCells = 254;

    // ---- Scene data ----
    // The grid area; rows are spread over its rectangle.
    engine::Ref<engine::GameObject> rt;
    // Where new rows are made before they join the grid.
    engine::Ref<engine::GameObject> canvas;
    // Its local position (in canvas) is the top of the first row.
    engine::Ref<engine::GameObject> whereToStart;

    std::vector<engine::Ref<WordRegionRow>> wordRegionRows;
    bool isWon = false;
    // Engine time of the grid's start; the win check waits 2 s from it.
    double startCheckingTime = 0;

    // The area's size (width, height), set when the grid starts or loads.
    static engine::Vec2 wordRegionSize();

    // Packs and builds the rows for this level. A level of more than kMostCells
    // cells is refused with a log line and leaves the grid empty.
    void Load(const GameLevelStructure& structure);
    // Judges a released word (as the wheel spelled it).
    void CheckAnswer(std::u32string_view wordToCheck);
    // The hint's reveal: the first cell with this number, in place.
    void ShowCellByIndex(int index);
    // Every hidden cell, in grid order, in place.
    void ShowAllCells();

    // The level on show; its answers are in grid order.
    const GameLevelStructure& Structure() const { return structure_; }
    bool IsLoaded() const { return loaded_; }
    // Every answer's word, in grid order (rows top to bottom, words in row order).
    std::vector<LineWord*> LineWords() const;
    // Every cell, in grid order, letters first to last.
    std::vector<Cell*> Cells() const;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BuildRows(const GridPacking& packing);
    void CheckWin();
    ILevelLoader* LoaderOfMode() const;

    engine::Instantiator instantiator_;  // the scene's
    engine::Ref<LevelProgress> levelProgress_;
    // Bound by the scene's installer (or not, for the other mode); they live as
    // long as the scene.
    ILevelLoader* offlineLevelLoader_ = nullptr;
    ILevelLoader* onlineLevelLoader_ = nullptr;
    IExtraWordJudge* extraWordManager_ = nullptr;
    IOfflineRightGuessCounter* offlineRightGuessCounter_ = nullptr;
    IOnlinePlayerCorrectCounter* onlinePlayerCorrectCounter_ = nullptr;
    VexaSfx* vexaSfx_ = nullptr;             // application-wide
    CSceneManager* sceneManager_ = nullptr;  // application-wide

    GameLevelStructure structure_;
    bool loaded_ = false;
    int cellCount_ = 0;
    static std::optional<engine::Vec2>& RunSize() {
        return GameRuntime::State().Get<WordRegionSizeSlot>().value;
    }

    // For the run (GameRuntime), so each runtime starts afresh.
    struct WordRegionSizeSlot {
        std::optional<engine::Vec2> value{};
    };
};

}  // namespace game
