/*
 * Connects the chat input field to sending. Start limits the field's length and attaches two
 * listeners: submit runs the same ClickAction as a button press, and each edit is copied to the
 * echo text. ClickAction hands a line that is not blank to ChatEmitManager, empties both texts and
 * closes the popup.
 */
#include "game/online_match/BtnSendCustomChat.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/server/ChatLine.h"
#include "game/online_match/ChatEmitManager.h"
#include "game/online_match/PopupChat.h"

namespace game {
namespace {

bool IsBlank(const std::string& text) {
    // An empty string also gives npos, so it counts as blank like a row of spaces; " hi " does
    // not, and is sent with its spaces.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void BtnSendCustomChat::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupChat = engine::Ref<PopupChat>(resolver.Resolve<PopupChat>());
    chatEmitManager = &resolver.Resolve<ChatEmitManager>();
}

void BtnSendCustomChat::Start() {
    engine::InputField* field = TextMeshProUGUI.Get();
    if (field == nullptr)
        return;
    // No line longer than the relay carries can be typed.
    field->SetCharacterLimit(static_cast<int>(ChatLine::kMaxCodePoints));
    // The listeners look the button up through this handle on each call, and do nothing once it is
    // gone.
    const engine::Ref<BtnSendCustomChat> self(this);
    field->OnSubmit().AddListener([self](const std::string&) {
        if (BtnSendCustomChat* button = self.Get())
            button->ClickAction();
    });
    field->OnValueChanged().AddListener([self](const std::string& typed) {
        if (BtnSendCustomChat* button = self.Get(); button && button->TextMeshPro)
            button->TextMeshPro->SetText(typed);
    });
}

void BtnSendCustomChat::ClickAction() {
    engine::InputField* field = TextMeshProUGUI.Get();
    if (field == nullptr)
        return;
    const std::string typed = field->GetText();
    // An empty line is never sent, nor shown as sent.
    if (IsBlank(typed))
        return;
    chatEmitManager->EmitChat(typed, EChatType::Text);
    field->SetText("");
    if (engine::Text* echo = TextMeshPro.Get())
        echo->SetText("");
    if (PopupChat* popup = popupChat.Get())
        popup->Close(true).Forget();
}

}  // namespace game
