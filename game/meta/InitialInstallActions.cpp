/*
 * Runs the main menu's start-up steps one after another in a single coroutine. Start launches Run
 * bound to the component; Run waits for the database, then opens each popup whose condition holds
 * and polls until it has closed. The polling loops stand outside the conditions, so a skipped step
 * whose popup is closed passes straight on.
 */
#include "game/meta/InitialInstallActions.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/Defaults.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/core/server/IAdminMessages.h"
#include "game/economy/AvatarRepository.h"
#include "game/economy/NicknameManager.h"
#include "game/economy/PopupChooseGender.h"
#include "game/front_end/ETutTypes.h"
#include "game/front_end/PopupInput.h"
#include "game/front_end/TutChecker.h"
#include "game/front_end/TutManager.h"
#include "game/meta/LuckySpinChances.h"
#include "game/meta/PopupLuckySpin.h"
#include "game/meta/PopupVpn.h"
#include "game/persistence/QuorelContext.h"

namespace game {

bool InitialInstallActions::IsDefaultNickname(std::string_view nickname) {
    // The comparison goes by bytes, so two spellings that look alike on screen need a test each.
    return nickname == Defaults::DEFAULT_NICKNAME || nickname == kDefaultNicknamePersianYeh;
}

void InitialInstallActions::Inject(engine::Resolver& resolver) {
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    tutManager = engine::Ref<TutManager>(resolver.Resolve<TutManager>());
    popupInput = engine::Ref<PopupInput>(resolver.Resolve<PopupInput>());
    avatarRepository = &resolver.Resolve<AvatarRepository>();
    luckySpinChances = &resolver.Resolve<LuckySpinChances>();
    quorelContext_ = &resolver.Resolve<QuorelContext>();
    adminMessages = &resolver.Resolve<IAdminMessages>();
    popupLuckySpin = engine::Ref<PopupLuckySpin>(resolver.Resolve<PopupLuckySpin>());
    popupChooseGender = engine::Ref<PopupChooseGender>(resolver.Resolve<PopupChooseGender>());
    popupVpn = engine::Ref<PopupVpn>(resolver.Resolve<PopupVpn>());
}

void InitialInstallActions::Start() {
    Run().BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> InitialInstallActions::Run() {
    // The tutorial rows and the nickname are read from the database.
    QuorelContext* context = quorelContext_;
    const auto databaseReady = [context] { return context->IsDbInitialized(); };
    co_await scheduler_->WaitUntil(databaseReady);
    // Each call starts a new delay, so a closed popup is noticed up to about half a second late.
    const auto poll = [this] { return scheduler_->Delay(kPollSeconds, engine::TimeBase::Real); };

    // Play is not awaited; the loop below watches IsPlaying instead, which also covers a tutorial
    // that is already running.
    if (!TutChecker::HasPlayedOrSkipped(ETutTypes::Tutorial_MainMenu))
        tutManager->Play(ETutTypes::Tutorial_MainMenu).Forget();
    while (tutManager && tutManager->IsPlaying)
        co_await poll();

    if (luckySpinChances->HasNormalChance1()) {
        co_await scheduler_->Delay(kSpinDelaySeconds, engine::TimeBase::Real);
        popupLuckySpin->Open();
    }
    // IsOpen counts an empty reference as closed, so a popup that is gone does not hold up the
    // chain.
    while (IsOpen(popupLuckySpin))
        co_await poll();

    if (!avatarRepository->HasAlreadyChosenAvatar())
        popupChooseGender->Open();
    while (IsOpen(popupChooseGender))
        co_await poll();

    // The nickname is read only now, so a change made during the earlier steps counts.
    if (IsDefaultNickname(NicknameManager::Ins().Nickname())) {
        popupInput->Show(std::string(UserMessages::ENTER_YOUR_NICKNAME),
                         std::string(ObserverKey::To_send_profile_nickname_change), false);
    }
    while (IsOpen(popupInput))
        co_await poll();

    // This popup has no condition and opens on every run.
    popupVpn->Open();
    while (IsOpen(popupVpn))
        co_await poll();

    // Nothing in the chain depends on the messages, so Run ends without waiting for them.
    adminMessages->Show().Forget();
}

}  // namespace game
