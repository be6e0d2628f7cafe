/*
 * Joins the invitation line and the store URL with a newline and shares them on pointer down.
 */
#include "game/front_end/BtnShareGame.h"

#include <string>

#include "game/core/StoreUrlHandler.h"
#include "game/front_end/SmallBehaviours.h"

namespace game {

void BtnShareGame::OnPointerDown(const engine::PointerEventData&) {
    GameUrlShare::ViaText(std::string(kInvitation) + "\n" + StoreUrlHandler::Ins().GetUrl());
}

}  // namespace game
