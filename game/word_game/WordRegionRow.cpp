/*
 * Builds one row of word objects from the shared answer list and places them. Start uses the
 * per-row counts to find which slice of the answers is its own and instantiates the word template
 * once per answer. It then centres a lone word or lays several out from the right-hand marker. The
 * counts, the grid and the template come from shared state that must be ready before Start runs,
 * and Inject must have run first because Start makes the words through the instantiator.
 */
#include "game/word_game/WordRegionRow.h"

#include <numeric>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "game/word_game/CellSizeManager.h"
#include "game/word_game/Entities.h"
#include "game/word_game/GridLayout.h"
#include "game/word_game/LetterFolding.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/WordRegion.h"

namespace game {

void WordRegionRow::Inject(engine::Resolver& resolver) {
    instantiator_ = resolver.GetInstantiator();
}

void WordRegionRow::Start() {
    const float cellSize = CellSizeManager::CellSize();
    engine::Transform& rect = GetTransform();
    rect.SetSize({rect.Size().x, cellSize});

    const std::vector<int>& counts = WordOrdersInRow::wordOrderInRows();
    const auto row = static_cast<std::size_t>(rowIndex);
    WordRegion* grid = WordRegion::Ins();
    Entities* entities = Entities::Ins();
    // A negative rowIndex becomes a huge unsigned value, so the first test rejects it as well as a
    // row past the end.
    if (row >= counts.size() || grid == nullptr || entities == nullptr || !RightMostPos ||
        !CenterPos) {
        engine::Log::Error("WordRegionRow: row " + std::to_string(rowIndex) +
                           " has no grid, template or markers to lay out");
        return;
    }
    // Sums the counts of the rows above: with counts {2, 3, 1}, row 2 begins at answer 5, and row
    // 0 sums nothing and begins at 0.
    const int first = std::accumulate(counts.begin(), counts.begin() + rowIndex, 0);
    const std::vector<std::u32string>& answers = grid->Structure().answers;

    std::vector<float> widths;
    for (int j = 0; j < counts[row]; ++j) {
        // Throws if the counts promise more answers than the grid's structure holds.
        const std::u32string& answer = answers.at(static_cast<std::size_t>(first + j));
        engine::GameObject& made = instantiator_.Instantiate(entities->lineWord, GetGameObject());
        made.SetActive(true);
        auto* word = made.GetComponent<LineWord>();
        word->answer = answer;
        word->answerToCheck = LetterFolding::Fold(answer);
        const float width = GridLayout::WordWidth(static_cast<int>(answer.size()), cellSize);
        made.GetTransform().SetSize({width, cellSize});
        lineWords.emplace_back(word);
        widths.push_back(width);
    }

    // A lone word takes a centred pivot, so its middle and not an edge lands on the marker.
    if (lineWords.size() == 1) {
        engine::Transform& only = lineWords[0]->GetTransform();
        only.SetPivot({0.5f, 0.5f});
        only.SetLocalPosition(CenterPos->GetTransform().LocalPosition());
        return;
    }
    const engine::Vec2 right = RightMostPos->GetTransform().LocalPosition();
    // The grid area the row belongs to.
    const engine::GameObject* area = GetGameObject().Parent();
    const float areaWidth =
        area != nullptr ? area->GetTransform().Size().x : WordRegion::wordRegionSize().x;
    const std::vector<float> edges = GridLayout::WordRightEdges(widths, right.x, areaWidth);
    for (std::size_t j = 0; j < lineWords.size(); ++j)
        lineWords[j]->GetTransform().SetLocalPosition({edges[j], right.y});
}

}  // namespace game
