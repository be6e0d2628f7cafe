#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class PlayerPrefs;
}

namespace game {

class PopupForceUpdate;
class PopupMessage;
class PopupUpdate;
class ServerDataOfflineCache;
class ShouldForceUpdate;

// The manual sync on a menu button: uploads the snapshot at once, at most
// MaxSavesPerDay times in a 24-hour window that opens with the first sync after
// the last window ended. A sync counts once it passes the limit, whatever
// becomes of its upload.
class BtnSyncDataWithServer final : public engine::Component, public engine::Injectable {
public:
    static constexpr int MaxSavesPerDay = 5;
    static constexpr double kWindowHours = 24;
    // When the current window began (a local time) and the syncs used in it.
    static constexpr std::string_view LastResetKey = "last-manual-server-sync-reset-time";
    static constexpr std::string_view SaveCountKey = "last-manual-server-sync-count";

    // "در هر روز، فقط 5 بار میتوانید پیشرفت خود را در سرور ذخیره کنید."
    static std::string LimitMessage();

    // The button's click.
    engine::Task<> Sync();

protected:
    void Inject(engine::Resolver& resolver) override;
    // Adds Sync to the click of the button on this object.
    void Start() override;

private:
    engine::Task<> SyncImp();
    // Opens a new window when the last has ended; false when this one is used up.
    bool CountOne();

    ServerDataOfflineCache* serverDataOfflineCache_ = nullptr;  // application-wide, for the run
    ShouldForceUpdate* shouldForceUpdate_ = nullptr;            // the game-server client
    // Application-wide popups, found when first shown.
    engine::Lazy<PopupMessage> popupMessage_;
    engine::Lazy<PopupForceUpdate> popupForceUpdate_;
    engine::Lazy<PopupUpdate> popupUpdate_;
    engine::PlayerPrefs* prefs_ = nullptr;  // engine service
};

}  // namespace game
