#pragma once

#include "engine/di/Lazy.h"
#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/BtnBase.h"

namespace game {

class IMessagePopup;
class OnlinePlayerCorrectCounter;
class ZubManager;

// The offer with one answer left: the rest of the grid for some of the main
// currency. It closes by itself when the match ends while it is open.
class PopupOnlineSuggestion : public BasePopup {
protected:
    void Start() override;

private:
    void OnMatchFinished();
};

// A button of the offer: the accepting one (IsYes) pays and reveals the grid;
// either closes the offer.
class BtnActOnPopupOnlineSuggestion : public BtnBase {
public:
    bool IsYes = false;  // scene data
    engine::Ref<PopupOnlineSuggestion> popupOnlineSuggestion;

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    // Application-wide, alive for the run.
    IMessagePopup* popupMessage = nullptr;
    ZubManager* zubManager = nullptr;
    // The scene's.
    engine::Lazy<OnlinePlayerCorrectCounter> onlinePlayerCorrectCounter;
};

}  // namespace game
