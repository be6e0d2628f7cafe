#pragma once

#include "game/front_end/BasePopup.h"

namespace engine {
class GameObject;
}

namespace game {

// Popups with only the base behaviour, so that scenes and buttons can name them.

// The rate-us offer; its buttons are the rate buttons.
class PopupRateUs final : public BasePopup {
public:
    static PopupRateUs& Build(engine::GameObject& parent);
};

class PopupSetting final : public BasePopup {};
// The settings that gameplay scenes offer.
class PopupSettingLimited final : public BasePopup {};
class PopupFeedback final : public BasePopup {};

}  // namespace game
