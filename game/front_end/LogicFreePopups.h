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

// The main menu's settings: the two volumes, support, sharing; the layers above
// add their own buttons to the hull's "Links" row.
class PopupSetting final : public BasePopup {
public:
    static PopupSetting& Build(engine::GameObject& parent);
    // Where the buttons of the links row go, right to left, in canvas units of the hull.
    static constexpr float kLinksRow = -250;
    static constexpr float kLinkSpacing = 190;
    static constexpr engine::Vec2 kLinkSize{150, 150};
};
// The settings that gameplay scenes offer.
class PopupSettingLimited final : public BasePopup {
public:
    // The volumes of the effects and of the music, and the way back to the map,
    // on a new inactive object under the parent (a scene's popup canvas).
    static PopupSettingLimited& Build(engine::GameObject& parent);
};
class PopupFeedback final : public BasePopup {};

}  // namespace game
