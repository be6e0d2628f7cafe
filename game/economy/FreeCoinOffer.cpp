/*
 * Builds the free-coin popup and runs its video button. A click first checks the daily chance,
 * then shows the ad with two callbacks: the first puts the used chance and the prize into one
 * durable step, the second shows a message about a problem. The step reaches the journal only when
 * the prize queue accepts the prize.
 */
#include "game/economy/FreeCoinOffer.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/ImgAssetName.h"
#include "game/core/PersianNumbers.h"
#include "game/core/UserMessages.h"
#include "game/economy/FreeCoinAdCounter.h"
#include "game/economy/PrizeQueue.h"
#include "game/economy/VexaAd.h"
#include "game/front_end/PopupKit.h"
#include "game/front_end/PopupMessage.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/StepJournal.h"

namespace game {

namespace {
constexpr engine::Vec2 kHull{860, 820};
constexpr const char* kTitle = "پیوژ رایگان";
}  // namespace

PopupFreeCoin& PopupFreeCoin::Build(engine::GameObject& parent) {
    auto& popup = PopupKit::MakePopup<PopupFreeCoin>(parent, "PopupFreeCoin");
    engine::GameObject& hull = PopupKit::BuildFrame(popup, kHull, true, kTitle);
    PopupKit::AddImage(hull, "Coin", "Coin", {0, 190}, {170, 170});
    PopupKit::AddText(hull, "Text",
                      "یک ویدیوی کوتاه ببینید و " + PersianNumbers::Digits(BtnTapsellAd::kPrize) +
                          " پیوژ بگیرید.",
                      {0, 10}, {720, 150});
    PopupKit::AddTextButton(hull, "Watch", "SquareGreen", "دیدن ویدیو", {0, -220}, {460, 140})
        .GetGameObject()
        .AddComponent<BtnTapsellAd>();
    return popup;
}

void BtnTapsellAd::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupMessage = &resolver.Resolve<PopupMessage>();
    vexaAd = &resolver.Resolve<VexaAd>();
    prizeQueue = &resolver.Resolve<PrizeQueue>();
    journal_ = &resolver.Resolve<StepJournal>();
}

void BtnTapsellAd::ClickAction() {
    // Held as a Ref because the failure callback may run much later; Get is asked again there, and
    // a popup that is gone means no message.
    const engine::Ref<PopupMessage> message = popupMessage;
    // Tested before the ad starts, so a player with no chance left does not sit through a video
    // that pays nothing.
    if (!FreeCoinAdCounter::Ins().HasChance()) {
        if (PopupMessage* popup = message.Get())
            popup->ShowMessage(UserMessages::YOU_ONLY_ALLOW_TO_WATCH_2_ADS_EACH_DAY,
                               ImgAssetName::Lock);
        return;
    }
    VexaAd* ad = vexaAd.Get();
    if (ad == nullptr)
        return;
    // The video may end after this button's scene is gone: the actions use only
    // application-wide objects.
    PrizeQueue* prizes = prizeQueue;
    // Local copies let the callback capture the two pointers by value instead of this button.
    StepJournal* journal = journal_;
    ad->Show(
        EAdType::Interstitial,
        [prizes, journal] {
            // The chance and its prize in one step: never the one without the other.
            DurableStep step("free-coin video");
            FreeCoinAdCounter::Ins().UseChance(step);
            PrizeArgs prize{std::string(Types::GOLD),
                            kPrize,
                            std::string(UserMessages::PRIZE_FOR_WATCHING_AD),
                            {}};
            // On false the step goes out of scope without Commit, so the used chance is not handed
            // to the journal either.
            if (prizes->EnqueueOrExecute(std::move(prize), step))
                journal->Commit(std::move(step));
        },
        [message] {
            if (PopupMessage* popup = message.Get())
                popup->ShowMessage(UserMessages::THERE_IS_A_PROBLEM_TRY_AGAIN_LATER,
                                   ImgAssetName::CROSS);
        });
}

void BtnOpenFreeCoinPopup::Act() {
    // With no live popup linked in the scene, the press does nothing.
    if (PopupFreeCoin* popup = popupFreeCoin.Get())
        popup->Open();
}

}  // namespace game
