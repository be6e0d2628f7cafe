/*
 * Keeps two labels in step with the exchange: each subscribes to its HUD update event on start,
 * and the handler reads the current quantity or the calculated price afresh and writes it as
 * decimal text.
 */
#include "game/economy/UiSyncExchange.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/economy/ExchangeMechanism.h"

namespace game {

void UiSyncExchangeQuantity::Start() {
    Observer::VexaObserver::Listen(ExchangeMechanism::GetHudUpdateEvent(),
                                   EventHandler(*this, &UiSyncExchangeQuantity::Sync));
}

void UiSyncExchangeQuantity::Sync() {
    const ExchangeMechanism* exchange = ExchangeMechanism::Ins();
    // With no exchange or no label assigned, the event passes without effect.
    if (text && exchange != nullptr)
        text->SetText(std::to_string(exchange->CurrentQuantity()));
}

void UiSyncExchangePrice::Start() {
    Observer::VexaObserver::Listen(ExchangeMechanism::GetHudUpdateEvent(),
                                   EventHandler(*this, &UiSyncExchangePrice::Sync));
}

void UiSyncExchangePrice::Sync() {
    const ExchangeMechanism* exchange = ExchangeMechanism::Ins();
    if (text && exchange != nullptr)
        text->SetText(std::to_string(exchange->CalculatePrice()));
}

}  // namespace game
