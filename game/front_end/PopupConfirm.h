#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// A yes/no question for the whole game. A new Open replaces the text and the
// actions, also while the popup is still open.
class PopupConfirm final : public BasePopup {
public:
    static constexpr std::string_view kDefaultConfirm = "بله";
    static constexpr std::string_view kDefaultDecline = "خیر";

    engine::Ref<engine::Text> confirmMessage;
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> decilneButton;
    engine::Ref<engine::Text> confirmButtonText;
    engine::Ref<engine::Text> declineButtonText;

    static PopupConfirm& Build(engine::GameObject& parent);

    using BasePopup::Open;
    // Empty texts take the defaults; either action may be empty.
    void Open(std::string msg, std::function<void()> postConfirmationAction = {},
              std::function<void()> postNotConfirmAction = {}, std::string declineText = {},
              std::string confirmText = {});
    // Starts closing, then runs the chosen action once (it is cleared; the
    // other stays until the next Open). The window's close button answers
    // nothing.
    void Answer(bool isConfirmed);

    const std::string& Message() const { return message_; }

protected:
    void Start() override;

private:
    std::string message_;
    std::function<void()> postConfirmAction_;
    std::function<void()> postNotConfirmAction_;
};

}  // namespace game
