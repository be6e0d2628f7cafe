/*
 * Shows a praise ribbon after some right guesses. Compliment hears the guess event, draws whether
 * to praise and wakes the ribbon object; waking it fires the show trigger, and the controller then
 * dresses it as special or ordinary. An event at the end of the animation switches the object off
 * again, ready for the next praise.
 */
#include "game/word_game/Compliment.h"

#include "game/core/EventHandler.h"
#include "game/core/MicsFunc.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"

namespace game {
namespace {

// Lets Dress skip parts the scene has left unset.
void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(active);
}

}  // namespace

std::string ComplimentAssets::Draw(const std::vector<std::string>& words) {
    // An empty list gives an empty word, and the draw below is never asked for a range with
    // nothing in it.
    if (words.empty())
        return {};
    // The upper bound is exclusive, so three words give an index from 0 to 2.
    const int index = MicsFunc::GenerateRandomIntBetweenTwoNum(0, static_cast<int>(words.size()));
    return words[static_cast<std::size_t>(index)];
}

void ComplimentController::Awake() {
    if (engine::Animator* ribbonAnimator = animator.Get()) {
        const engine::Ref<ComplimentController> self(this);
        // The listener sees the animator's other events too, so it matches the name, and it checks
        // that the controller still exists.
        ribbonAnimator->AddEventListener([self](const engine::AnimationEvent& event) {
            if (event.function == kDoneEvent && self)
                self->Done();
        });
    }
}

void ComplimentController::OnEnable() {
    if (engine::Animator* ribbonAnimator = animator.Get())
        ribbonAnimator->SetTrigger(kShowTrigger);
}

void ComplimentController::VipCompliment() {
    Dress(true);
}

void ComplimentController::NormalCompliment() {
    Dress(false);
}

void ComplimentController::Dress(bool vip) {
    Show(RightWing, vip);
    Show(LeftWing, vip);
    Show(Star, vip);
    const ComplimentAssets* assets = asset.Get();
    // The wings and star are already set by now; without assets the old ribbon and word stay.
    if (assets == nullptr)
        return;
    if (engine::Image* ribbon = Ribbon.Get())
        ribbon->SetSprite(vip ? assets->RedRibbon : assets->BlueRibbon);
    if (engine::Text* word = Text.Get())
        word->SetText(vip ? assets->GetVipTexts() : assets->GetNormalText());
}

void ComplimentController::Done() {
    GetGameObject().SetActive(false);
}

void Compliment::Start() {
    Observer::VexaObserver::Listen(ObserverKey::OnRightGuess,
                                   EventHandler(*this, &Compliment::OnRightGuess));
}

void Compliment::OnRightGuess() {
    // Draws 1, 2 or 3 and goes on only for 1.
    if (MicsFunc::GenerateRandomIntBetweenTwoNum(1, 4) != 1)
        return;
    game::ComplimentController* controller = ComplimentController.Get();
    if (controller == nullptr)
        return;
    controller->GetGameObject().SetActive(true);
    // Draws 1 or 2, so about one right guess in six ends with the special ribbon.
    if (MicsFunc::GenerateRandomIntBetweenTwoNum(1, 3) == 1)
        controller->VipCompliment();
    else
        controller->NormalCompliment();
}

}  // namespace game
