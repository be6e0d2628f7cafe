#pragma once

#include <string>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Cell;
class IOnlinePlayerCorrectCounter;

// One answer in the grid: a run of cells, its first letter in the rightmost cell.
class LineWord : public engine::Component, public engine::Injectable {
public:
    // As the level stores it (آ kept); the cells show it.
    std::u32string answer;
    // Folded (LetterFolding): what guesses are compared with.
    std::u32string answerToCheck;
    // First letter first.
    std::vector<engine::Ref<Cell>> cells;
    // Scene data (template): where the first cell's centre stands; kept a half
    // cell inside the word's right edge.
    engine::Ref<engine::GameObject> rightMostPos;
    // The whole answer is visible.
    bool isShown = false;
    int shownCellsCounter = 0;

    bool IsShown() const { return isShown; }
    // A right guess: every hidden cell is shown and every letter, hinted ones
    // included, flies in from the word preview.
    void ShowAnswer();
    // A cell of this answer was shown; the last one completes it.
    void AddOneToShownCells();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Instantiator instantiator_;  // the scene's
    // Bound in online matches only; lives as long as the scene.
    IOnlinePlayerCorrectCounter* onlinePlayerCorrectCounter_ = nullptr;
};

}  // namespace game
