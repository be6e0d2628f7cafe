/*
 * Builds one cell per letter of the answer, from right to left, and tracks when the word is
 * complete. Completion comes either at once through ShowAnswer or cell by cell through
 * AddOneToShownCells. The answer and this object's size must be set before Start, which reads them
 * once.
 */
#include "game/word_game/LineWord.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "game/core/GameMode.h"
#include "game/word_game/Cell.h"
#include "game/word_game/CellSizeManager.h"
#include "game/word_game/Entities.h"
#include "game/word_game/GridLayout.h"
#include "game/word_game/GuessCounters.h"

namespace game {

void LineWord::Inject(engine::Resolver& resolver) {
    instantiator_ = resolver.GetInstantiator();
    // Stays null where no counter is bound, hence the test before it is used.
    onlinePlayerCorrectCounter_ = resolver.TryResolve<IOnlinePlayerCorrectCounter>();
}

void LineWord::Start() {
    Entities* entities = Entities::Ins();
    if (entities == nullptr || !rightMostPos) {
        engine::Log::Error("LineWord: no cell template or marker to build its cells");
        return;
    }
    const float cellSize = CellSizeManager::CellSize();
    const engine::Transform& rect = GetTransform();
    // Measured from the pivot: a pivot of 0.5 and a width of 300 put the edge at 150, and with
    // cells of 80 the first centre lies at 110.
    const float rightEdge = (1 - rect.Pivot().x) * rect.Size().x;
    rightMostPos->GetTransform().SetLocalPosition({rightEdge - 0.5f * cellSize, 0});

    const engine::Vec2 first = rightMostPos->GetTransform().LocalPosition();
    for (std::size_t i = 0; i < answer.size(); ++i) {
        engine::GameObject& made = instantiator_.Instantiate(entities->cell, GetGameObject());
        auto* cell = made.GetComponent<Cell>();
        cell->parentLineWord = engine::Ref<LineWord>(this);
        cell->letter = answer[i];
        made.GetTransform().SetLocalPosition(
            {GridLayout::CellCentre(static_cast<int>(i), first.x, cellSize), first.y});
        cells.emplace_back(cell);
    }
}

void LineWord::ShowAnswer() {
    isShown = true;
    for (const auto& cell : cells) {
        if (!cell)
            continue;
        // Cells already revealed, by a hint for example, are not revealed again but still join the
        // animation.
        if (!cell->isShown)
            cell->ShowText();
        cell->Animate();
    }
}

void LineWord::AddOneToShownCells() {
    ++shownCellsCounter;
    // Testing for equality reports the word once; a call beyond the full count passes it by.
    if (shownCellsCounter != static_cast<int>(cells.size()))
        return;
    isShown = true;
    if (GameMode::IsOnLine() && onlinePlayerCorrectCounter_ != nullptr)
        onlinePlayerCorrectCounter_->Increment();
}

}  // namespace game
