/*
 * Shows two wallet balances as text. Each widget first writes the balance itself, then listens for
 * that currency's change event, whose argument already carries the number as text, so UpdateValue
 * does not ask the wallet. Inject must supply the wallet before that first write.
 */
#include "game/economy/WalletWidgets.h"

#include <string>
#include <variant>

#include "engine/di/Resolver.h"
#include "engine/ui/Text.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/economy/GemManager.h"
#include "game/economy/ZubManager.h"

namespace game {
namespace {

// An argument holding neither a string nor a char gives empty text, which blanks the label.
std::string TextOf(const EventArg& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* letter = std::get_if<char>(&value))
        return std::string(1, *letter);
    return {};
}

}  // namespace

void UiSyncCoin::Inject(engine::Resolver& resolver) {
    zubManager_ = &resolver.Resolve<ZubManager>();
}

void UiSyncCoin::OnEnable() {
    // Uses ShownQuantity, the figure the wallet's event also carries; Quantity would give away a
    // prize whose popup is still open.
    if (_text && zubManager_)
        _text->SetText(std::to_string(zubManager_->ShownQuantity()));
    Observer::VexaObserver::Listen(ObserverKey::OnCoinChanged,
                                   EventHandler(*this, &UiSyncCoin::UpdateValue));
}

void UiSyncCoin::UpdateValue(const EventArg& newValue) {
    if (_text)
        _text->SetText(TextOf(newValue));
}

void UiSyncKey::Inject(engine::Resolver& resolver) {
    gemManager_ = &resolver.Resolve<GemManager>();
}

void UiSyncKey::Start() {
    if (_text && gemManager_)
        _text->SetText(std::to_string(gemManager_->ShownQuantity()));
    Observer::VexaObserver::Listen(ObserverKey::OnKeyChanged,
                                   EventHandler(*this, &UiSyncKey::UpdateValue));
}

void UiSyncKey::UpdateValue(const EventArg& newValue) {
    if (_text)
        _text->SetText(TextOf(newValue));
}

}  // namespace game
