/*
 * Lets the player pick a quantity of gems and pay for it from the zub balance. AddOne and
 * ReduceOne adjust quantity_, which holds the rules and answers with a result; DoExchange checks
 * it again, then takes the price and adds the gems in one durable step. A refusal leaves by an
 * early return, before the pending quantity is reset.
 */
#include "game/economy/ExchangeMechanism.h"

#include <string>

#include "engine/di/Resolver.h"
#include "game/core/ImgAssetName.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/UserMessages.h"
#include "game/economy/GemManager.h"
#include "game/economy/PrizePopups.h"
#include "game/economy/ZubManager.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/VexaSfx.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/StepJournal.h"

namespace game {

namespace {
constexpr std::string_view kGiftSound = "Gift";
}

void ExchangeMechanism::Inject(engine::Resolver& resolver) {
    popupMessage = &resolver.Resolve<PopupMessage>();
    popupKeyPrize = &resolver.Resolve<PopupKeyPrize>();
    vexaSfx = &resolver.Resolve<VexaSfx>();
    zubManager = &resolver.Resolve<ZubManager>();
    gemManager = &resolver.Resolve<GemManager>();
    journal_ = &resolver.Resolve<StepJournal>();
}

void ExchangeMechanism::ShowMessage(std::string_view message) {
    popupMessage->ShowMessage(message, ImgAssetName::CROSS);
}

void ExchangeMechanism::AddOne() {
    // Read anew on each tap, since the limit on the quantity depends on the current balance.
    const long long balance = zubManager->Quantity();
    if (quantity_.AddOne(balance) != EExchangeResult::Done) {
        ShowMessage(UserMessages::DOESNT_HAVE_COIN_FOR_MORE_EXCHANGE);
        return;
    }
    Observer::VexaObserver::Fire(GetHudUpdateEvent());
}

void ExchangeMechanism::ReduceOne() {
    if (quantity_.ReduceOne() != EExchangeResult::Done) {
        ShowMessage(UserMessages::VALUE_CANNOT_GET_NEGATIVE);
        return;
    }
    Observer::VexaObserver::Fire(GetHudUpdateEvent());
}

void ExchangeMechanism::DoExchange() {
    const long long balance = zubManager->Quantity();
    // The balance may have dropped since the quantity was chosen, so what AddOne accepted is not
    // relied on here.
    switch (quantity_.CheckExchange(balance)) {
        case EExchangeResult::CannotBeZero:
            ShowMessage(UserMessages::VALUE_CANNOT_BE_ZERO);
            return;
        case EExchangeResult::NotEnoughCoin:
            ShowMessage(UserMessages::DOESNT_HAVE_ENOUGH_COIN_FOR_DOING_THIS);
            return;
        default:
            break;
    }
    const int gems = quantity_.CurrentQuantity();
    // The price and the gems in one step: never the one without the other.
    DurableStep step("exchange");
    // Returning here drops the step uncommitted, so no gems are added.
    if (!zubManager->Reduce(step, static_cast<int>(quantity_.CalculatePrice())))
        return;
    gemManager->Add(step, gems);
    if (!journal_->Commit(std::move(step)))
        return;
    // The displays, popup and sound wait for the commit, so the player is not told of gems that
    // were not stored.
    zubManager->UpdateHud();
    popupKeyPrize->Open(std::string(UserMessages::GRANTED_KEY_FOR_EXCHANGE), gems);
    gemManager->UpdateHud();
    vexaSfx->Play(std::string(kGiftSound));
    // Reset before the event fires, so listeners that read the quantity find the fresh one. The
    // popup uses gems, copied before the reset.
    quantity_.Reset();
    Observer::VexaObserver::Fire(GetHudUpdateEvent());
}

}  // namespace game
