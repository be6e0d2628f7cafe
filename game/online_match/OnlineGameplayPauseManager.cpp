/*
 * Times each absence from an online match and forfeits it when the player returns too late. Going
 * away stores the clock in outTime, and coming back compares against it.
 */
#include "game/online_match/OnlineGameplayPauseManager.h"

#include "engine/di/Resolver.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameMode.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/online_match/OnlineGamePlayDoneManager.h"

namespace game {

void OnlineGameplayPauseManager::Inject(engine::Resolver& resolver) {
    onlineGamePlayDoneManager = resolver.ResolveLazy<OnlineGamePlayDoneManager>();
    leaveMatchAndCloseSocket = &resolver.Resolve<LeaveMatchAndCloseSocket>();
}

void OnlineGameplayPauseManager::Start() {
    if (!GameMode::IsOnLine())
        Destroy();
}

void OnlineGameplayPauseManager::HandlePauseOrFocusChange(bool active) {
    // The real-time clock runs on while the game is away; frame time would not.
    const double now = GetRuntime().Time().realtimeSinceStartup;
    if (!active) {
        outTime = now;
        return;
    }
    // With outTime at 100, a return at 110 plays on and one at 110.5 forfeits.
    if (outTime <= 0 || now - outTime <= BackgroundTimeout)
        return;
    OnlineGamePlayDoneManager& done = onlineGamePlayDoneManager.Get();
    // Pause and focus can both report one return; the second finds the match ended and does not
    // leave again.
    if (done.IsEnded())
        return;
    done.Forfeit();
    leaveMatchAndCloseSocket->Invoke().Forget();
}

}  // namespace game
