/*
 * Opens a social channel and settles the visit when the game regains focus. ClickAction raises
 * isClicked and opens the link; OnApplicationFocus consumes that flag, then either shows the
 * notice or commits the prize. What differs between the networks is gathered by NetworkOf, so both
 * methods work from the same type without branching on it.
 */
#include "game/economy/BtnSocialMedia.h"

#include <string>
#include <string_view>

#include "engine/di/Resolver.h"
#include "engine/platform/Intents.h"
#include "game/core/ImgAssetName.h"
#include "game/core/UserMessages.h"
#include "game/economy/PrizeQueue.h"
#include "game/front_end/BuildLinks.h"
#include "game/front_end/GeneralButtons.h"
#include "game/front_end/PopupMessage.h"
#include "game/persistence/DurableStep.h"
#include "game/persistence/SocialMediaRepository.h"
#include "game/persistence/StepJournal.h"

namespace game {
namespace {

// The functions are pointers so that the caller can test and save the used flag of whichever
// network applies. isUsed needs a repository object; save writes into a step.
struct Network {
    std::string_view link;
    std::string_view prizeMessage;
    bool (SocialMediaRepository::*isUsed)() const;
    void (*save)(DurableStep&);
};

Network NetworkOf(ETypeSocialMedia type) {
    switch (type) {
        case ETypeSocialMedia::Instagram:
            return {SocialMediaLinks::Instagram, UserMessages::PRIZE_FOR_JOINING_INSTAGRAM,
                    &SocialMediaRepository::IsUsedInstagram, &SocialMediaRepository::SaveInstagram};
        case ETypeSocialMedia::rubika:
            return {SocialMediaLinks::Rubika, UserMessages::PRIZE_FOR_JOINING_RUBIKA,
                    &SocialMediaRepository::IsUsedRubika, &SocialMediaRepository::SaveRubika};
        case ETypeSocialMedia::Telegram:
            break;
    }
    // Telegram is also the fallback for a value outside the enumeration, so a usable entry is
    // returned for bad scene data too.
    return {SocialMediaLinks::Telegram, UserMessages::PRIZE_FOR_JOINING_TELEGRAM,
            &SocialMediaRepository::IsUsedTelegram, &SocialMediaRepository::SaveTelegram};
}

}  // namespace

void BtnSocialMedia::Inject(engine::Resolver& resolver) {
    BtnBase::Inject(resolver);
    popupMessage = &resolver.Resolve<PopupMessage>();
    prizeQueue = &resolver.Resolve<PrizeQueue>();
    socialMediaRepository = &resolver.Resolve<SocialMediaRepository>();
    intents_ = &resolver.Resolve<engine::Intents>();
    journal_ = &resolver.Resolve<StepJournal>();
}

void BtnSocialMedia::ClickAction() {
    isClicked = true;
    OpenLink(*intents_, std::string(NetworkOf(type).link));
}

void BtnSocialMedia::OnApplicationFocus(bool hasFocus) {
    // Focus also returns for reasons unrelated to the link, such as a switch between apps; without
    // a preceding tap that is ignored.
    if (!hasFocus || !isClicked || socialMediaRepository == nullptr)
        return;
    // Lowered before anything else, so one tap leads to at most one settlement however often focus
    // changes afterwards.
    isClicked = false;
    const Network network = NetworkOf(type);
    if ((socialMediaRepository->*network.isUsed)()) {
        if (PopupMessage* message = popupMessage.Get())
            message->ShowMessage(UserMessages::YOU_ONLY_ALLOWED_TO_USE_THIS_ONCE,
                                 ImgAssetName::CROSS);
        return;
    }
    // The flag and the prize in one step: never the one without the other.
    DurableStep step("social-network visit");
    network.save(step);
    PrizeArgs prize{std::string(Types::GOLD), kPrize, std::string(network.prizeMessage), {}};
    // If the queue refuses the prize, the step is dropped uncommitted and the network is not
    // marked as used through it, leaving a later visit able to earn the 45.
    if (prizeQueue->EnqueueOrExecute(std::move(prize), step))
        journal_->Commit(std::move(step));
}

}  // namespace game
