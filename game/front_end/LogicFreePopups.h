#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace game {

// Popups with only the base behaviour, so that scenes and buttons can name them.

// The rate-us offer; its buttons are the rate buttons, which the economy puts
// on the button that rateButton names.
class PopupRateUs final : public BasePopup {
public:
    // Scene data.
    engine::Ref<engine::GameObject> rateButton;

    static PopupRateUs& Build(engine::GameObject& parent);
};

class PopupSetting final : public BasePopup {};
// The settings that gameplay scenes offer.
class PopupSettingLimited final : public BasePopup {};
class PopupFeedback final : public BasePopup {};

}  // namespace game
