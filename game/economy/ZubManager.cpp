/*
 * Sets up the shared wallet with this currency's key, legacy row, default and event.
 */
#include "game/economy/ZubManager.h"

#include "game/core/ObserverKey.h"

namespace game {

ZubManager::ZubManager()
    : Wallet({prefKey, EPrefsType::CoinQuantity, kDefaultBalance, ObserverKey::OnCoinChanged}) {}

}  // namespace game
