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
class PopupSettingLimited final : public BasePopup {
public:
    // The volumes of the effects and of the music, and the way back to the map,
    // on a new inactive object under the parent (a scene's popup canvas).
    static PopupSettingLimited& Build(engine::GameObject& parent);
};
class PopupFeedback final : public BasePopup {};

}  // namespace game
