/*
 * Draws one board cell and plays out a guess made in it. TryNum first lets the board model judge
 * the guess, then announces it through the observer, redraws with Show and runs the colours,
 * shakes and sounds for the result. Show reads the digit from the model, so the model must change
 * before it is called. Work that waits, such as fading or clearing a wrong digit, runs in tasks
 * bound to this cell.
 */
#include "game/sudoku/SudokuCell.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ESfxKey.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/front_end/VexaSfx.h"
#include "game/sudoku/ListCell.h"
#include "game/sudoku/SelectedCellManager.h"
#include "game/sudoku/SudokuColors.h"
#include "game/sudoku/WrongGuessCounter.h"

namespace game {

namespace {

const engine::ShakeSettings kRotationShake{90, 10, 90, true};
const engine::ShakeSettings kPositionShake{10, 10, 90, true};

engine::Ref<engine::Object> Owner(engine::Component& component) {
    return engine::Ref<engine::Object>(&component);
}

}  // namespace

void SudokuCell::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tweens_ = &resolver.Resolve<engine::TweenManager>();
    vexaSfx = &resolver.Resolve<VexaSfx>();
    listCell = &resolver.Resolve<ListCell>();
    wrongGuessCounter = &resolver.Resolve<WrongGuessCounter>();
}

// Answers '.' while no level is loaded, so callers need no check of their own for a missing board.
char SudokuCell::CurrentCharacter() const {
    const ListCell* board = listCell.Get();
    return board != nullptr && board->IsLoaded() ? board->Board().Current(_currentIndex)
                                                 : SudokuBoard::kEmpty;
}

bool SudokuCell::IsEmpty() const {
    return CurrentCharacter() == SudokuBoard::kEmpty;
}

// The list must have its level loaded before this runs: the given-cell test below reads the board
// directly, without the IsLoaded check that CurrentCharacter makes.
void SudokuCell::Init(int currentIndex) {
    Observer::VexaObserver::Listen(ObserverKey::SUDOKU_DESELECT_ALL,
                                   EventHandler(*this, &SudokuCell::DeSelect));
    Observer::VexaObserver::Listen(ObserverKey::SUDOKU_SELECT_SIMILAR,
                                   EventHandler(*this, &SudokuCell::OnSelectSimilar));
    _currentIndex = currentIndex;
    if (engine::Text* text = RtlTextMeshPro.Get()) {
        // The resting pose is taken before any shake; TryNum puts the text back to it before each
        // new effect.
        initialLocalPos = text->GetTransform().LocalPosition();
        initialRotation = text->GetTransform().LocalRotation();
    }
    Show().BindTo(Owner(*this)).Forget();
    if (engine::Image* background = Background.Get()) {
        initialColor = background->GetColor();
        if (listCell->Board().IsGiven(_currentIndex)) {
            initialColor = SudokuColors::GivenCell;
            TweenBackground(initialColor);
        }
    }
}

engine::Task<> SudokuCell::Show() {
    ListCell* board = listCell.Get();
    engine::Text* text = RtlTextMeshPro.Get();
    if (board == nullptr || text == nullptr)
        co_return;
    board->RefreshNumbers();
    const char current = CurrentCharacter();
    if (current != SudokuBoard::kEmpty) {
        // A digit that comes while the previous one fades out shows in full.
        if (tweens_->Kill(*text) > 0)
            text->SetColor(SudokuColors::Digit);
        text->GetGameObject().SetActive(true);
        text->SetText(std::string(1, current));
        board->ValidateCells();
        co_return;
    }
    // An inactive text is already hidden, so there is nothing to fade.
    if (!text->GetGameObject().ActiveSelf())
        co_return;
    Observer::VexaObserver::Fire(ObserverKey::SUDOKU_DESELECT_ALL);
    // The tween holds a Ref, not a bare pointer, so a step that comes after the text is destroyed
    // does nothing.
    const engine::Ref<engine::Text> target(text);
    const auto getAlpha = [target] { return target ? target->GetColor().a : 0.0f; };
    const auto setAlpha = [target](float alpha) {
        if (!target)
            return;
        engine::Color color = target->GetColor();
        color.a = alpha;
        target->SetColor(color);
    };
    const engine::Tween fade =
        tweens_->Float(target, getAlpha, setAlpha, 0, SudokuColors::kTextSeconds);
    // A tween stops being active when it ends and also when Kill stops it, which is why the cell
    // is read again after the wait.
    const auto faded = [fade] { return !fade.IsActive(); };
    co_await scheduler_->WaitUntil(faded);
    // A digit that came meanwhile stopped the fade and stays.
    if (CurrentCharacter() != SudokuBoard::kEmpty)
        co_return;
    // The fade left alpha at 0. The full colour goes back while hiding, or the next digit would be
    // shown transparent.
    text->SetColor(SudokuColors::Digit);
    text->GetGameObject().SetActive(false);
}

engine::Task<> SudokuCell::TryNum(char guess) {
    ListCell* board = listCell.Get();
    if (board == nullptr || !board->IsLoaded())
        co_return;
    // The model changes first: Show and OnSelectSimilar both read it afterwards.
    const EGuessResult result = board->Board().Guess(_currentIndex, guess);
    if (result == EGuessResult::Refused) {
        vexaSfx->Play(ESfxKey::Error);
        co_return;
    }
    // Deselecting goes first, since it would tween away the highlights that the similar-digit
    // event sets. After an erase that event carries '.', which OnSelectSimilar ignores.
    Observer::VexaObserver::Fire(ObserverKey::SUDOKU_DESELECT_ALL);
    Show().BindTo(Owner(*this)).Forget();
    Observer::VexaObserver::Fire(ObserverKey::SUDOKU_SELECT_SIMILAR, guess);
    if (engine::Text* text = RtlTextMeshPro.Get()) {
        engine::GameObject& textObject = text->GetGameObject();
        // Stops a shake left from an earlier guess before the pose is restored; otherwise the next
        // shake would start from an offset position.
        tweens_->Kill(textObject);
        textObject.GetTransform().SetLocalPosition(initialLocalPos);
        textObject.GetTransform().SetLocalRotation(initialRotation);
    }

    switch (result) {
        case EGuessResult::Erased: {
            vexaSfx->Play(ESfxKey::Bubble);
            Show().BindTo(Owner(*this)).Forget();
            // Only the erase holds the task open: a caller awaiting TryNum resumes 0.1 s later.
            co_await scheduler_->Delay(kEraseSettleSeconds);
            break;
        }
        case EGuessResult::Right: {
            board->SaveLevelProgress();
            vexaSfx->Play(ESfxKey::Match);
            Observer::VexaObserver::Fire(ObserverKey::OnRightGuess);
            // Green is reached after 0.5 s and holds until 1.0 s; WhiteAfter then takes another
            // 0.5 s back to white.
            TweenText(SudokuColors::RightDigit);
            WhiteAfter(kRightColourSeconds).BindTo(Owner(*this)).Forget();
            break;
        }
        case EGuessResult::Wrong: {
            SelectedCellManager::LockInput();
            vexaSfx->Play(ESfxKey::RepetitiveWordFound);
            // Increment may lose the level here, which stops the clock and opens the defeat popup;
            // the effects below still run.
            if (WrongGuessCounter* counter = wrongGuessCounter.Get())
                counter->Increment();
            Observer::VexaObserver::Fire(ObserverKey::OnWrongGuess);
            TweenText(SudokuColors::WrongDigit);
            if (engine::Text* text = RtlTextMeshPro.Get()) {
                tweens_->ShakeRotation(text->GetGameObject(), kShakeSeconds, kRotationShake);
                tweens_->ShakePosition(text->GetGameObject(), kShakeSeconds, kPositionShake);
            }
            // The shake ends at 0.5 s and the digit is cleared at 1.0 s. This is not awaited, so
            // TryNum does not last that long.
            ClearWrongAfter(kWrongDigitSeconds).BindTo(Owner(*this)).Forget();
            break;
        }
        // Already returned above; listed so that the switch names each result.
        case EGuessResult::Refused:
            break;
    }
}

engine::Task<> SudokuCell::WhiteAfter(double seconds) {
    co_await scheduler_->Delay(seconds);
    TweenText(SudokuColors::Digit);
}

engine::Task<> SudokuCell::ClearWrongAfter(double seconds) {
    co_await scheduler_->Delay(seconds);
    // A hint may have filled the cell during the wait. ClearWrong then leaves it alone, and Show
    // draws the fixed digit instead of fading it.
    if (ListCell* board = listCell.Get())
        board->Board().ClearWrong(_currentIndex);
    co_await Show();
}

void SudokuCell::DeSelect() {
    // The deselect key reaches the selected cell too, which must skip it to keep its mark.
    if (!isSelected)
        TweenBackground(initialColor);
}

void SudokuCell::Highlight() {
    TweenBackground(SudokuColors::Highlight);
}

void SudokuCell::OnSelectSimilar(const EventArg& arg) {
    const char* digit = std::get_if<char>(&arg);
    const char current = CurrentCharacter();
    // Without the test for '.', an erase would light up all the empty cells together.
    if (digit != nullptr && *digit == current && current != SudokuBoard::kEmpty)
        Highlight();
}

void SudokuCell::OnPointerDown(const engine::PointerEventData&) {
    vexaSfx->Play(ESfxKey::RecieveMessage);
    if (SelectedCellManager* manager = SelectedCellManager::Ins())
        manager->Set(*this);
}

void SudokuCell::TweenBackground(engine::Color to) {
    engine::Image* background = Background.Get();
    if (background == nullptr)
        return;
    // The tween may outlive the image, so both callbacks check the Ref at every step.
    const engine::Ref<engine::Image> target(background);
    tweens_->ColorTo(
        target, [target] { return target ? target->GetColor() : engine::Color{}; },
        [target](engine::Color color) {
            if (target)
                target->SetColor(color);
        },
        to, SudokuColors::kBackgroundSeconds);
}

void SudokuCell::TweenText(engine::Color to) {
    engine::Text* text = RtlTextMeshPro.Get();
    if (text == nullptr)
        return;
    const engine::Ref<engine::Text> target(text);
    // Registered on the Text, the same target Show passes to Kill, so a redraw can cut a colour
    // change short.
    tweens_->ColorTo(
        target, [target] { return target ? target->GetColor() : engine::Color{}; },
        [target](engine::Color color) {
            if (target)
                target->SetColor(color);
        },
        to, SudokuColors::kTextSeconds);
}

}  // namespace game
