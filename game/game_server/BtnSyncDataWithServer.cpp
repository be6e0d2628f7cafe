/*
 * Handles a click on the sync button: it takes one sync from the window's allowance, asks whether
 * the game needs an update, then uploads. CountOne runs before anything touches the network, and a
 * refusal there shows the limit message and ends the sync. The window's start and count are kept
 * in prefs, so restarting the game does not renew the allowance.
 */
#include "game/game_server/BtnSyncDataWithServer.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "game/core/ImgAssetName.h"
#include "game/core/server/ShouldForceUpdate.h"
#include "game/front_end/PopupMessage.h"
#include "game/front_end/UpdatePopups.h"
#include "game/game_server/ServerDataOfflineCache.h"
#include "game/game_server/StoredLocalTime.h"

namespace game {

std::string BtnSyncDataWithServer::LimitMessage() {
    return "در هر روز، فقط " + std::to_string(MaxSavesPerDay) +
           " بار میتوانید پیشرفت خود را در سرور ذخیره کنید.";
}

void BtnSyncDataWithServer::Inject(engine::Resolver& resolver) {
    serverDataOfflineCache_ = &resolver.Resolve<ServerDataOfflineCache>();
    shouldForceUpdate_ = &resolver.Resolve<ShouldForceUpdate>();
    popupMessage_ = resolver.ResolveLazy<PopupMessage>();
    popupForceUpdate_ = resolver.ResolveLazy<PopupForceUpdate>();
    popupUpdate_ = resolver.ResolveLazy<PopupUpdate>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
}

void BtnSyncDataWithServer::Start() {
    engine::Button* button = GetGameObject().GetComponent<engine::Button>();
    // Without a button the component stays in the scene but no click reaches it.
    if (button == nullptr) {
        engine::Log::Warning("BtnSyncDataWithServer: '" + GetGameObject().Name() +
                             "' has no button to sync with");
        return;
    }
    button->OnClick().AddListener([self = engine::Ref<BtnSyncDataWithServer>(this)] {
        // The button may outlive this component, so the Ref is tested. Forget lets the task run
        // on, since a click listener cannot wait for it.
        if (self)
            self->Sync().Forget();
    });
}

engine::Task<> BtnSyncDataWithServer::Sync() {
    // Ties the running sync to this component, whose members SyncImp still uses after each wait.
    return SyncImp().BindTo(engine::Ref<engine::Object>(this));
}

bool BtnSyncDataWithServer::CountOne() {
    const engine::LocalDateTime now = GetRuntime().GetLocalClock().Now();
    const StoredLocalTime windowStart =
        StoredLocalTime::Read(*prefs_, LastResetKey, "BtnSyncDataWithServer");
    int count = prefs_->GetInt(SaveCountKey, 0);
    // No window yet, or one whose start cannot be read, has ended.
    if (windowStart.state != StoredLocalTime::State::Present ||
        windowStart.HoursPassed(now, kWindowHours)) {
        // The window runs from this sync and not from midnight: one opened at 18:00 lasts until
        // 18:00 the next day.
        StoredLocalTime::Write(*prefs_, LastResetKey, now);
        // The stored count may still be 5 from the old window; starting from 0 makes this sync
        // number 1.
        count = 0;
    } else if (count >= MaxSavesPerDay) {
        // Counts 0 to 4 pass and are stored as 1 to 5, so the sixth sync in a window is refused,
        // with nothing written.
        return false;
    }
    prefs_->SetInt(SaveCountKey, count + 1);
    prefs_->Save();
    return true;
}

engine::Task<> BtnSyncDataWithServer::SyncImp() {
    if (!CountOne()) {
        auto shown = popupMessage_.Get().Show(LimitMessage(), std::string(ImgAssetName::CROSS));
        co_await std::move(shown);
        co_return;
    }
    try {
        auto check = shouldForceUpdate_->Invoke();
        const ShouldForceUpdate::Result update = co_await std::move(check);
        // The two flags are tested separately and neither stops the upload, which goes ahead
        // behind an open popup.
        if (update.forceUpdate)
            popupForceUpdate_.Get().Open();
        if (update.update)
            popupUpdate_.Get().Open();
        auto send = serverDataOfflineCache_->Send(true);
        co_await std::move(send);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is passed on, not logged as a failed upload. Handlers are tried in order,
        // so this one stands before the general one.
        throw;
    } catch (const std::exception& error) {
        // The player sees nothing; the sync still counts.
        engine::Log::Warning(std::string("The manual sync did not upload: ") + error.what());
    }
}

}  // namespace game
