#pragma once

#include "game/front_end/BasePopup.h"

namespace engine {
class GameObject;
}

namespace game {

// The exchange of the main currency for gems: the chosen number of gems, its
// price, one more, one fewer, and the exchange itself (ExchangeMechanism).
class PopupKeyExchange : public BasePopup {
public:
    // On a new inactive object under the parent (the main menu's popup canvas).
    static PopupKeyExchange& Build(engine::GameObject& parent);
};

}  // namespace game
