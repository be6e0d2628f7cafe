#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"
#include "game/core/server/IBanManager.h"

namespace engine {
class PlayerPrefs;
}

namespace game {

class PopupBan;
class RegisterToBanEvent;

// Keeps a player whom the server refused as banned out of the game for
// kBanHours from the refusal: the time is recorded, the ban popup opens and
// takes the player to the ban scene; every start within those hours does the
// same from the recorded time, without asking the server. On the container's
// root for the run.
class BanManager final : public engine::Component, public engine::Injectable, public IBanManager {
public:
    // The local time the ban was learnt, in the engine's ISO form.
    static constexpr std::string_view banKey = "ban-start-time";
    static constexpr int kBanHours = 24;

    // True when a ban recorded earlier was still running when this run started.
    bool IsBanned() const override { return isBanned_; }
    // Whether a recorded ban is still running; forgets one that has ended, or
    // whose time cannot be read (logged).
    bool IsUserBannedLocally();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    // The server refused the login as banned: the hours count from now.
    void OnBanned();

    bool isBanned_ = false;
    RegisterToBanEvent* registerToBanEvent_ = nullptr;  // the game-server client, for the run
    engine::Lazy<PopupBan> popupBan_;                   // application-wide, found when first opened
    engine::PlayerPrefs* prefs_ = nullptr;              // engine service
};

}  // namespace game
