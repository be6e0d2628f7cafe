#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"

namespace game {

class LeaveMatchAndCloseSocket;
class OnlineGamePlayDoneManager;

// Away from a match too long (in the background, or without focus), the
// player has forfeited it: on coming back the defeat shows and the match is
// left, with no loss recorded.
class OnlineGameplayPauseManager : public engine::Component, public engine::Injectable {
public:
    static constexpr double BackgroundTimeout = 10;

    // Seconds of the engine's real-time clock when the game last went away; 0 = never.
    double outTime = 0;

    void HandlePauseOrFocusChange(bool active);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnApplicationPause(bool paused) override { HandlePauseOrFocusChange(!paused); }
    void OnApplicationFocus(bool hasFocus) override { HandlePauseOrFocusChange(hasFocus); }

private:
    engine::Lazy<OnlineGamePlayDoneManager> onlineGamePlayDoneManager;  // the scene's
    LeaveMatchAndCloseSocket* leaveMatchAndCloseSocket = nullptr;       // application-wide
};

}  // namespace game
