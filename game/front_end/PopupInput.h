#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace game {

// A one-line text entry for the whole game. Submitting fires the event key of
// the current request on the bus; the listener reads GetValue and closes the
// popup itself. Nothing is checked here.
class PopupInput final : public BasePopup {
public:
    engine::Ref<engine::Text> confirmMessage;
    engine::Ref<engine::InputField> textInput;
    engine::Ref<engine::Button> submitButton;
    engine::Ref<engine::GameObject> closeBtn;
    std::string eventToFireAfterSubmission1;

    static PopupInput& Build(engine::GameObject& parent);

    // forceToFill hides the close button, so only a submission leaves.
    void Show(std::string msg, std::string eventToFireAfterSubmission, bool forceToFill);
    std::string GetValue() const;

protected:
    void Start() override;
};

}  // namespace game
