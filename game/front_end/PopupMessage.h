#pragma once

#include <string_view>

#include "game/core/IMessagePopup.h"
#include "game/front_end/IconMessagePopup.h"

namespace engine {
class GameObject;
}

namespace game {

// The application-wide message popup: a short text with an icon.
class PopupMessage final : public IconMessagePopup, public IMessagePopup {
public:
    // Its layout, on a new inactive object under the parent.
    static PopupMessage& Build(engine::GameObject& parent);

    // Shows without anyone waiting.
    void ShowMessage(std::string_view msg, std::string_view imgName) override;
};

// The same in a larger window, for long texts such as the operators' messages.
class PopupBigMessage final : public IconMessagePopup {
public:
    static PopupBigMessage& Build(engine::GameObject& parent);
};

}  // namespace game
