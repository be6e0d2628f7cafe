/*
 * Sizes a letter box, numbers it, and reveals its letter either from the saved record or during
 * play. Start takes the number first and restores two frames later, since the record is looked up
 * by that number. ShowText changes the state and the record, while Animate only moves the letter
 * object and marks nothing as shown.
 */
#include "game/word_game/Cell.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/platform/Utf8.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameMode.h"
#include "game/word_game/CellSizeManager.h"
#include "game/word_game/FlightPath.h"
#include "game/word_game/LevelProgress.h"
#include "game/word_game/LineWord.h"
#include "game/word_game/TextPreview.h"
#include "game/word_game/WordRegion.h"

namespace game {
namespace {

// The letter's height in the box.
constexpr float kLetterToCell = 0.62f;

}  // namespace

void Cell::Inject(engine::Resolver& resolver) {
    levelProgress_ = engine::Ref<LevelProgress>(&resolver.Resolve<LevelProgress>());
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
}

void Cell::Start() {
    // Throws when no cell size has been set, so the grid must be laid out before its cells start.
    const float size = CellSizeManager::CellSize();
    GetTransform().SetSize({size, size});
    if (letterText)
        letterText->GetTransform().SetSize({size, size});
    if (letterText1) {
        letterText1->SetText(engine::EncodeUtf8(std::u32string(1, letter)));
        // The font follows the box: a cell of side 100 gets size 62.
        letterText1->SetFontSize(kLetterToCell * size);
    }
    index = levelProgress_->GiveNextIndex();
    // The wait is tied to this cell, and Start returns without waiting for it.
    RestoreAfterTwoFrames().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> Cell::RestoreAfterTwoFrames() {
    // The record is read a frame after the level starts.
    co_await scheduler_->Frames(2);
    if (levelProgress_ && levelProgress_->IsCellShownByIndex(index))
        ShowText();
}

void Cell::ShowText() {
    // Twice would count the answer's completion twice.
    if (isShown)
        return;
    // Set before the calls below, so a call that led back here would return at once.
    isShown = true;
    if (letterText)
        letterText->SetActive(true);
    if (levelProgress_)
        levelProgress_->ShowCellByIndex(index);
    if (parentLineWord)
        parentLineWord->AddOneToShownCells();
    // Comes last, so the save follows the marking of this cell; restored cells pass through here
    // too.
    if (GameMode::IsOffline() && levelProgress_)
        levelProgress_->SaveLevelProgress();
}

void Cell::Animate() {
    TextPreview* preview = TextPreview::Ins();
    WordRegion* grid = WordRegion::Ins();
    if (preview == nullptr || !letterText || grid == nullptr || !grid->canvas)
        return;
    engine::GameObject& flying = *letterText;
    const engine::Vec2 from = preview->GetTransform().Position();
    // The letter's resting place is the end of the flight and must be read before the letter is
    // moved to the preview below.
    const engine::Vec2 to = flying.GetTransform().Position();
    const std::vector<engine::Vec2> path =
        FlightPath(GetRuntime(), from, GetTransform().Position(), to, kFlightBend);

    if (letterText1)
        letterText1->SetText(engine::EncodeUtf8(std::u32string(1, letter)));
    // Tweens left from an earlier flight would compete with the new path and scale.
    tweens_->Kill(flying);
    // Above every cell while it flies.
    flying.SetParent(grid->canvas.Get(), true);
    flying.GetTransform().SetPosition(from);
    // Starts at the preview text's scale so the letter seems to leave it; without that text the
    // scale is 1.
    const engine::Vec2 startScale =
        preview->textRT ? preview->textRT->GetTransform().LocalScale() : engine::Vec2{1, 1};
    flying.GetTransform().SetLocalScale(startScale);

    const engine::Ref<engine::GameObject> letterRef(flying);
    const engine::Ref<engine::GameObject> cellRef(GetGameObject());
    tweens_->Path(flying, path, kFlightSeconds, engine::PathType::Linear)
        .OnComplete([letterRef, cellRef] {
            // The flight lasts a second, in which either object may be destroyed, so both are
            // checked before the letter goes back under its cell.
            if (letterRef && cellRef)
                letterRef->SetParent(cellRef.Get(), true);
        });
    // Normal size is reached after 0.2 of the 1 second, so most of the flight is at full size.
    tweens_->Scale(flying, 1.0f, kFlightScaleSeconds);
}

}  // namespace game
