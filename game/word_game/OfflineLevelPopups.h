#pragma once

#include "engine/platform/Math.h"
#include "engine/runtime/GameObject.h"

namespace game {

class PopupExtraWords;
class PopupOfflineVictory;

// The scene data of the offline level's popups and of the extra-word icon.
struct OfflineLevelPopups {
    static constexpr engine::Vec2 kVictoryHullSize{900, 1040};
    static constexpr engine::Vec2 kExtraWordsHullSize{880, 800};
    static constexpr engine::Vec2 kButtonSize{460, 150};
    static constexpr float kIconJumpSeconds = 0.7f;

    // Inactive until the level is won.
    static PopupOfflineVictory& BuildVictoryPopup(engine::GameObject& parent);
    static PopupExtraWords& BuildExtraWordsPopup(engine::GameObject& parent);
    // Makes an icon object of the world the extra-word icon: the flight's
    // target, clicked through its collider, jumping while a prize waits.
    static void MakeExtraWordIcon(engine::GameObject& icon);
};

}  // namespace game
