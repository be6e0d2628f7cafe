#pragma once

#include "engine/runtime/Ref.h"
#include "game/front_end/BtnBase.h"

namespace engine {
class Intents;
}

namespace game {

class PopupMessage;
class PrizeQueue;
class SocialMediaRepository;
class StepJournal;

enum class ETypeSocialMedia : int { Telegram = 0, Instagram = 1, rubika = 2 };

// Opens one of the game's social channels; back in the game, the first visit of each
// network pays kPrize of the main currency, a later one shows the once-only notice.
class BtnSocialMedia final : public BtnBase {
public:
    static constexpr int kPrize = 45;

    ETypeSocialMedia type = ETypeSocialMedia::Telegram;  // scene data

    void ClickAction() override;

protected:
    void Inject(engine::Resolver& resolver) override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    bool isClicked = false;
    engine::Intents* intents_ = nullptr;  // engine service
    engine::Ref<PopupMessage> popupMessage;
    PrizeQueue* prizeQueue = nullptr;  // application-wide, for the run
    SocialMediaRepository* socialMediaRepository = nullptr;
    StepJournal* journal_ = nullptr;
};

}  // namespace game
