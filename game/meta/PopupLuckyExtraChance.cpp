/*
 * Offers a rewarded video and, once it pays out, refills the lucky wheel. A tap asks VexaAd for
 * the video; its reward callback replaces the wheel's prizes and closes this popup alone, while
 * its failure callback shows a message and leaves the offer open. The rewarded_ flag lets one
 * reward through and blocks later taps. Closing by the overridden Close takes the wheel's popup
 * along, so the reward path has to go round it.
 */
#include "game/meta/PopupLuckyExtraChance.h"

#include "engine/di/Resolver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ImgAssetName.h"
#include "game/core/UserMessages.h"
#include "game/economy/VexaAd.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/PopupMessage.h"
#include "game/meta/LuckySpinLoader.h"
#include "game/meta/PopupLuckySpin.h"

namespace game {

namespace {
constexpr engine::Vec2 kHullSize{900, 920};
constexpr engine::Vec2 kIconPosition{0, 170};
constexpr engine::Vec2 kIconSize{250, 250};
constexpr engine::Vec2 kMessagePosition{0, -60};
constexpr engine::Vec2 kMessageSize{760, 170};
constexpr engine::Vec2 kWatchPosition{0, -300};
constexpr engine::Vec2 kWatchSize{500, 150};
constexpr engine::Vec2 kVideoIconSize{92, 92};
constexpr float kLabelShift = 48;  // the label moves right of the video icon
}  // namespace

PopupLuckyExtraChance& PopupLuckyExtraChance::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupLuckyExtraChance>(parent, "PopupLuckyExtraChance");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHullSize, true, kTitle);
    PopupKit::AddImage(hull, "Icon", "LuckySpinIcon", kIconPosition, kIconSize);
    PopupKit::AddText(hull, "Message", kMessage, kMessagePosition, kMessageSize);

    engine::Button& watch =
        PopupKit::AddTextButton(hull, "Watch", "SquareGreen", kWatch, kWatchPosition, kWatchSize);
    engine::GameObject& face = watch.GetGameObject();
    // The label moves 48 towards negative x to make room for the icon, which is centred at 250 -
    // 90 = 160 and spans 114 to 206 on a button reaching 250.
    if (engine::GameObject* label = face.Find("Label"))
        label->GetTransform().SetLocalPosition(label->GetTransform().LocalPosition() +
                                               engine::Vec2{-kLabelShift, 0});
    PopupKit::AddImage(face, "Video", "AdVideo", {kWatchSize.x / 2 - 90, 8}, kVideoIconSize);
    popup.adButton = &watch;
    return popup;
}

void PopupLuckyExtraChance::Inject(engine::Resolver& resolver) {
    BasePopup::Inject(resolver);
    popupLuckySpin = &resolver.Resolve<PopupLuckySpin>();
    vexaAd = &resolver.Resolve<VexaAd>();
    popupMessage = &resolver.Resolve<PopupMessage>();
}

void PopupLuckyExtraChance::Start() {
    BasePopup::Start();
    if (engine::Button* button = adButton.Get()) {
        button->OnClick().AddListener([self = engine::Ref<PopupLuckyExtraChance>(this)] {
            if (PopupLuckyExtraChance* offer = self.Get())
                offer->OnAdButtonClicked();
        });
    }
}

void PopupLuckyExtraChance::OnAdButtonClicked() {
    VexaAd* ad = vexaAd.Get();
    if (ad == nullptr || rewarded_)
        return;
    const engine::Ref<PopupLuckyExtraChance> self(this);
    // Copied out so that the failure callback does not depend on this popup: the message can still
    // appear after the offer has gone.
    const engine::Ref<PopupMessage> message = popupMessage;
    ad->Show(
        EAdType::RewardedVideo,
        [self] {
            if (PopupLuckyExtraChance* offer = self.Get())
                offer->Rewarded();
        },
        [message] {
            if (PopupMessage* popup = message.Get())
                popup->ShowMessage(UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER,
                                   ImgAssetName::CROSS);
        });
}

void PopupLuckyExtraChance::Rewarded() {
    // A second video asked for meanwhile pays nothing more.
    if (rewarded_)
        return;
    // Set before anything else runs, so a second reward callback finds it and returns without
    // replacing the prizes again.
    rewarded_ = true;
    // The refill is bound to the loader because this popup closes right after starting it; bound
    // to the offer, it could end with it.
    if (PopupLuckySpin* wheel = popupLuckySpin.Get()) {
        if (LuckySpinLoader* loader = wheel->loader.Get())
            loader->ReplacePrizes(LuckySpinLoader::kNormal)
                .BindTo(engine::Ref<engine::Object>(loader))
                .Forget();
    }
    CloseItselfOnly();
}

// Names the base class to skip the override below, which would close the wheel just as its new
// prizes arrive.
void PopupLuckyExtraChance::CloseItselfOnly() {
    BasePopup::Close(true).Forget();
}

// Starts both closings, but the returned task covers only this popup; the wheel's is left to
// finish by itself, so awaiting the result does not mean the wheel has closed.
engine::Task<> PopupLuckyExtraChance::Close(bool animated) {
    engine::Task<> own = BasePopup::Close(animated);
    if (PopupLuckySpin* wheel = popupLuckySpin.Get())
        wheel->Close(animated).Forget();
    return own;
}

}  // namespace game
