/*
 * Records when a ban was learnt and opens the ban popup, either at start from a record still
 * running or when the registered callback reports a refusal. Both paths share one prefs key, which
 * is deleted once the ban has ended.
 */
#include "game/game_server/BanManager.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Runtime.h"
#include "game/core/server/RegisterToBanEvent.h"
#include "game/game_server/PopupBan.h"
#include "game/game_server/StoredLocalTime.h"

namespace game {

void BanManager::Inject(engine::Resolver& resolver) {
    registerToBanEvent_ = &resolver.Resolve<RegisterToBanEvent>();
    popupBan_ = resolver.ResolveLazy<PopupBan>();
    prefs_ = &resolver.Resolve<engine::PlayerPrefs>();
}

void BanManager::Start() {
    if (IsUserBannedLocally()) {
        isBanned_ = true;
        popupBan_.Get().Open();
    }
    // The Ref makes a refusal that arrives after this component is gone do nothing.
    registerToBanEvent_->Invoke([self = engine::Ref<BanManager>(this)] {
        if (self)
            self->OnBanned();
    });
}

bool BanManager::IsUserBannedLocally() {
    const StoredLocalTime start = StoredLocalTime::Read(*prefs_, banKey, "BanManager");
    switch (start.state) {
        case StoredLocalTime::State::Missing:
            return false;
        case StoredLocalTime::State::Unreadable:
            engine::Log::Warning("BanManager: the ban is taken as over");
            // Without a readable start no end can be worked out; deleting the key also stops the
            // warning from repeating at every start.
            prefs_->DeleteKey(banKey);
            return false;
        case StoredLocalTime::State::Present:
            break;
    }
    // A ban recorded at 10:00 still holds at 09:00 the next day and is over at 11:00.
    if (start.HoursPassed(GetRuntime().GetLocalClock().Now(), kBanHours)) {
        prefs_->DeleteKey(banKey);
        return false;
    }
    return true;
}

void BanManager::OnBanned() {
    // A repeated refusal overwrites the time, so the hours start again. isBanned_ stays as Start
    // left it.
    StoredLocalTime::Write(*prefs_, banKey, GetRuntime().GetLocalClock().Now());
    popupBan_.Get().Open();
}

}  // namespace game
