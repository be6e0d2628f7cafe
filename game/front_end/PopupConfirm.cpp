/*
 * Asks a yes-or-no question and runs the action that belongs to the answer. Build lays out the
 * message and two buttons, Start connects both buttons to Answer once, and each Open replaces the
 * texts and actions before showing the popup. Because the listeners read the stored actions at the
 * moment of the press, reopening needs no new listeners.
 */
#include "game/front_end/PopupConfirm.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/front_end/PopupKit.h"

namespace game {
namespace {
constexpr engine::Vec2 kHull{900, 760};
// At x = 190 and -190 the buttons span 30 to 350 on either side, leaving 60 units between them.
constexpr engine::Vec2 kButton{320, 128};
}  // namespace

PopupConfirm& PopupConfirm::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupConfirm>(parent, "PopupConfirm");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true);
    popup.confirmMessage = &PopupKit::AddText(hull, "Message", "", {0, 90}, {kHull.x - 140, 380});
    const float buttonY = -kHull.y / 2 + 130;
    // Right to left: the answer that goes on sits on the right.
    engine::Button& confirm = PopupKit::AddTextButton(
        hull, "Confirm", "SquareGreen", std::string(kDefaultConfirm), {190, buttonY}, kButton);
    engine::Button& decline = PopupKit::AddTextButton(
        hull, "Decline", "SquareRed", std::string(kDefaultDecline), {-190, buttonY}, kButton);
    popup.confirmButton = &confirm;
    popup.decilneButton = &decline;
    // Relies on AddTextButton naming its text child "Label".
    popup.confirmButtonText = confirm.GetGameObject().Find("Label")->GetComponent<engine::Text>();
    popup.declineButtonText = decline.GetGameObject().Find("Label")->GetComponent<engine::Text>();
    return popup;
}

void PopupConfirm::Start() {
    BasePopup::Start();
    const engine::Ref<PopupConfirm> self(this);
    if (confirmButton) {
        confirmButton->OnClick().AddListener([self] {
            if (self)
                self->Answer(true);
        });
    }
    if (decilneButton) {
        decilneButton->OnClick().AddListener([self] {
            if (self)
                self->Answer(false);
        });
    }
}

void PopupConfirm::Open(std::string msg, std::function<void()> postConfirmationAction,
                        std::function<void()> postNotConfirmAction, std::string declineText,
                        std::string confirmText) {
    // An empty text falls back to the default, so labels from an earlier question do not stay.
    if (declineButtonText)
        declineButtonText->SetText(declineText.empty() ? std::string(kDefaultDecline)
                                                       : std::move(declineText));
    if (confirmButtonText)
        confirmButtonText->SetText(confirmText.empty() ? std::string(kDefaultConfirm)
                                                       : std::move(confirmText));
    // A copy, because msg itself is moved into the label below.
    message_ = msg;
    postConfirmAction_ = std::move(postConfirmationAction);
    postNotConfirmAction_ = std::move(postNotConfirmAction);
    if (confirmMessage)
        confirmMessage->SetText(std::move(msg));
    Open();
}

void PopupConfirm::Answer(bool isConfirmed) {
    // Closing starts before the action runs: an action that opens the popup again then comes after
    // the close, not before it.
    Close(true).Forget();
    std::function<void()>& chosen = isConfirmed ? postConfirmAction_ : postNotConfirmAction_;
    // Taken out first, so an action that opens the popup again keeps its new actions.
    std::function<void()> action = std::exchange(chosen, nullptr);
    // With no action stored, the answer just closes the popup.
    if (action)
        action();
}

}  // namespace game
