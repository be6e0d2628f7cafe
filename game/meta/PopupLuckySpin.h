#pragma once

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace game {

class LuckySpinLoader;

// The lucky wheel's popup, which the main menu opens once a day. The overlay covers
// the wheel from the moment a prize popup closes until the wheel is built again.
class PopupLuckySpin final : public BasePopup {
public:
    static constexpr const char* kTitle = "گردونه شانس";
    static constexpr const char* kSpin = "بچرخان!";

    // Scene data.
    engine::Ref<engine::GameObject> overlay;
    engine::Ref<LuckySpinLoader> loader;  // its wheel

    // The popup with its wheel, pointer and spin button, on a new inactive object under
    // the parent (a scene's popup canvas).
    static PopupLuckySpin& Build(engine::GameObject& parent);

    void ActivateOverlay();
    void DeactivateOverlay();
};

}  // namespace game
