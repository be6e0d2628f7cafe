#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BasePopup.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class PopupLuckySpin;
class PopupMessage;
class VexaAd;

// After the day's free spin: one more spin of the wheel for a rewarded video. A
// watched video builds the wheel again and closes only this offer; the first one
// counts, so the offer gives one spin at most. Closing the offer closes the wheel too.
class PopupLuckyExtraChance final : public BasePopup {
public:
    static constexpr const char* kTitle = "شانس دوباره";
    static constexpr const char* kMessage = "یک ویدیو ببین و یک بار دیگر گردونه را بچرخان!";
    static constexpr const char* kWatch = "دیدن ویدیو";

    engine::Ref<engine::Button> adButton;  // scene data

    // On a new inactive object under the parent (a scene's popup canvas, above the wheel).
    static PopupLuckyExtraChance& Build(engine::GameObject& parent);

    void OnAdButtonClicked();
    void CloseItselfOnly();
    // Closes the wheel as well, without waiting for it.
    engine::Task<> Close(bool animated = true) override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    void Rewarded();

    engine::Ref<PopupLuckySpin> popupLuckySpin;  // the scene's
    engine::Ref<VexaAd> vexaAd;                  // application-wide
    engine::Ref<PopupMessage> popupMessage;
    bool rewarded_ = false;
};

}  // namespace game
