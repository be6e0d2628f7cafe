/*
 * Marks the game as rated and then calls RateApp, from two buttons. BtnRateApp does both at once
 * on pointer down, while BtnRateUsForPopupRate runs a coroutine that closes the popup in between.
 * EquipRateUsPopup attaches the second button at run time.
 */
#include "game/economy/RateButtons.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "game/core/MicsFunc.h"
#include "game/economy/RateUsHistory.h"
#include "game/front_end/LogicFreePopups.h"

namespace game {

void BtnRateApp::Inject(engine::Resolver& resolver) {
    rateUsHistory = &resolver.Resolve<RateUsHistory>();
}

void BtnRateApp::OnPointerDown(const engine::PointerEventData&) {
    if (RateUsHistory* history = rateUsHistory.Get())
        history->SetAsRated();
    MicsFunc::RateApp();
}

void BtnRateUsForPopupRate::Inject(engine::Resolver& resolver) {
    rateUsHistory = &resolver.Resolve<RateUsHistory>();
    popupRateUs = resolver.ResolveLazy<PopupRateUs>();
}

void BtnRateUsForPopupRate::OnPointerDown(const engine::PointerEventData&) {
    // The member holds the coroutine beyond this call, until OnDestroy resets it.
    rating_ = Rate();
}

engine::Task<> BtnRateUsForPopupRate::Rate() {
    // Marked before the wait, so the rating is recorded even if the popup never finishes closing.
    if (RateUsHistory* history = rateUsHistory.Get())
        history->SetAsRated();
    auto closing = popupRateUs.Get().Close(true);
    co_await std::move(closing);
    MicsFunc::RateApp();
}

void EquipRateUsPopup(engine::GameObject& root) {
    PopupRateUs* popup = root.GetComponentInChildren<PopupRateUs>(true);
    // A missing popup and a missing button both end as null here and share one error.
    engine::GameObject* button = popup != nullptr ? popup->rateButton.Get() : nullptr;
    if (button == nullptr) {
        engine::Log::Error("EquipRateUsPopup: there is no rate-us popup with a rate button");
        return;
    }
    button->AddComponent<BtnRateUsForPopupRate>();
}

}  // namespace game
