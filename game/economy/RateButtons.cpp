#include "game/economy/RateButtons.h"

#include "engine/di/Resolver.h"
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
    popupRateUs = &resolver.Resolve<PopupRateUs>();
}

void BtnRateUsForPopupRate::OnPointerDown(const engine::PointerEventData&) {
    rating_ = Rate();
}

engine::Task<> BtnRateUsForPopupRate::Rate() {
    if (RateUsHistory* history = rateUsHistory.Get())
        history->SetAsRated();
    if (PopupRateUs* popup = popupRateUs.Get()) {
        auto closing = popup->Close(true);
        co_await std::move(closing);
    }
    MicsFunc::RateApp();
}

}  // namespace game
