/*
 * Builds a text-entry popup and serves one request at a time. Show stores the event key, empties
 * the field and opens the popup, and a press on the submit button fires whichever key is stored at
 * that moment. One listener, added in Start, therefore serves all requests, and a later Show
 * redirects it. The event carries no text.
 */
#include "game/front_end/PopupInput.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/front_end/PopupKit.h"

namespace game {
namespace {
constexpr engine::Vec2 kHull{900, 820};
constexpr engine::Vec2 kField{760, 130};
constexpr engine::Vec2 kButton{320, 128};
constexpr std::string_view kSubmit = "ثبت";
}  // namespace

PopupInput& PopupInput::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupInput>(parent, "PopupInput");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true);
    popup.confirmMessage = &PopupKit::AddText(hull, "Prompt", "", {0, 210}, {kHull.x - 160, 240});

    engine::Image& frame = PopupKit::AddImage(hull, "Field", "InputField", {0, 0}, kField);
    frame.SetRaycastTarget(true);
    // The text is 60 units narrower than the field, which leaves 30 free on each side.
    engine::Text& typed =
        PopupKit::AddText(frame.GetGameObject(), "Text", "", {0, -4}, {kField.x - 60, kField.y});
    typed.SetWrap(false);
    typed.SetAlignment(engine::TextAlignment::Right);
    auto& field = frame.GetGameObject().AddComponent<engine::InputField>();
    field.SetTextComponent(&typed);
    popup.textInput = &field;

    popup.submitButton = &PopupKit::AddTextButton(hull, "Submit", "SquareGreen",
                                                  std::string(kSubmit), {0, -250}, kButton);
    // BuildFrame sets closeButton only when asked for one, so this line depends on the true passed
    // above.
    popup.closeBtn = &popup.closeButton->GetGameObject();
    return popup;
}

void PopupInput::Start() {
    BasePopup::Start();
    if (submitButton) {
        submitButton->OnClick().AddListener([self = engine::Ref<PopupInput>(this)] {
            if (self)
                Observer::VexaObserver::Fire(self->eventToFireAfterSubmission1);
        });
    }
}

void PopupInput::Show(std::string msg, std::string eventToFireAfterSubmission, bool forceToFill) {
    eventToFireAfterSubmission1 = std::move(eventToFireAfterSubmission);
    // Emptied before opening, so that the answer to an earlier request is not offered again.
    if (textInput)
        textInput->SetText("");
    Open();
    // Set on each call in both directions; otherwise a forced request would leave the button
    // hidden for the next one.
    if (closeBtn)
        closeBtn->SetActive(!forceToFill);
    if (confirmMessage)
        confirmMessage->SetText(std::move(msg));
}

std::string PopupInput::GetValue() const {
    // A missing field and an empty entry both give an empty string, so the caller cannot tell them
    // apart.
    return textInput ? textInput->GetText() : std::string();
}

}  // namespace game
