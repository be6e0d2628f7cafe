/*
 * Sets up the gem wallet by giving the Wallet base its storage keys, default balance and change
 * event.
 */
#include "game/economy/GemManager.h"

#include "game/core/ObserverKey.h"

namespace game {

GemManager::GemManager()
    : Wallet({prefKey, EPrefsType::KeyQuantity, kDefaultBalance, ObserverKey::OnKeyChanged}) {}

}  // namespace game
