#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class ChatEmitManager;
class PopupChat;

// Sends the typed free text (also on the field's submit), then clears the
// field and its echo and closes the chat popup. A blank field sends nothing.
class BtnSendCustomChat final : public BtnBase {
public:
    // Scene data.
    engine::Ref<engine::Text> TextMeshPro;            // the typed line as it will show
    engine::Ref<engine::InputField> TextMeshProUGUI;  // the input field

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Ref<PopupChat> popupChat;
    ChatEmitManager* chatEmitManager = nullptr;  // the scene's
};

}  // namespace game
