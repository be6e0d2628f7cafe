#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/BtnBase.h"

namespace game {

class PopupMessage;
class PrizeQueue;
class StepJournal;
class VexaAd;

// The free-coin popup: only the base popup; the free-coin button is in it.
class PopupFreeCoin final : public BasePopup {
public:
    // The offer and its video button (a BtnTapsellAd), on a new inactive object.
    static PopupFreeCoin& Build(engine::GameObject& parent);
};

// Watching a rewarded video to the end pays kPrize of the main currency, at most
// FreeCoinAdCounter's daily chances.
class BtnTapsellAd final : public BtnBase {
public:
    static constexpr int kPrize = 25;

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    engine::Ref<PopupMessage> popupMessage;
    engine::Ref<VexaAd> vexaAd;
    PrizeQueue* prizeQueue = nullptr;  // application-wide, for the run
    StepJournal* journal_ = nullptr;   // application-wide, for the run
};

// The object of the main menu that opens the free-coin popup.
class BtnOpenFreeCoinPopup final : public WorldBtnBase {
public:
    engine::Ref<PopupFreeCoin> popupFreeCoin;  // scene data

    void Act() override;
};

}  // namespace game
