#include "game/online_match/DisconnectionFromInternet.h"

#include "engine/di/Resolver.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/Runtime.h"
#include "game/core/GameMode.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/core/server/RegisterToOpponentLeaveExternalService.h"
#include "game/online_match/OnlineGamePlayDoneManager.h"
#include "game/online_match/OnlinePlayerCorrectCounter.h"
#include "game/online_match/PopupDisconnectionOfOtherPlayer.h"

namespace game {

void DisconnectionFromInternet::Inject(engine::Resolver& resolver) {
    popupDisconnection = resolver.ResolveLazy<PopupDisconnectionOfOtherPlayer>();
    onlinePlayerCorrectCounter = resolver.ResolveLazy<OnlinePlayerCorrectCounter>();
    onlineGamePlayDoneManager = resolver.ResolveLazy<OnlineGamePlayDoneManager>();
    registerToOpponentLeaveExternalService =
        &resolver.Resolve<RegisterToOpponentLeaveExternalService>();
    mainThreadDispatcher = &resolver.Resolve<MainThreadDispatcher>();
    leaveMatchAndCloseSocket = &resolver.Resolve<LeaveMatchAndCloseSocket>();
    reachability_ = &resolver.Resolve<engine::Reachability>();
}

void DisconnectionFromInternet::Awake() {
    if (GameMode::IsOffline())
        Destroy();
}

void DisconnectionFromInternet::Start() {
    // Listeners stay for the run: this one may be called off the main thread,
    // and after this scene is gone, so it holds only the dispatcher (alive for
    // the run) and a weak handle, read on the main thread.
    MainThreadDispatcher* dispatcher = mainThreadDispatcher;
    const engine::Ref<DisconnectionFromInternet> self(this);
    registerToOpponentLeaveExternalService->Invoke([dispatcher, self] {
        dispatcher->Enqueue([self] {
            if (DisconnectionFromInternet* rule = self.Get())
                rule->OnOpponentLeave();
        });
    });
}

bool DisconnectionFromInternet::MatchIsOn() {
    const OnlinePlayerCorrectCounter& counter = onlinePlayerCorrectCounter.Get();
    return !counter.IsWon() && !counter.IsOpponentWon() &&
           !onlineGamePlayDoneManager.Get().IsEnded();
}

void DisconnectionFromInternet::Update() {
    if (reachability_->IsReachable()) {
        disconnectionTime = 0;
        return;
    }
    disconnectionTime += GetRuntime().Time().unscaledDeltaTime;
    if (disconnectionTime < kLossSeconds)
        return;
    // Once per match; a match already decided keeps its ending.
    Destroy();
    if (!MatchIsOn())
        return;
    popupDisconnection.Get().ShowForSelfDisconnection();
    leaveMatchAndCloseSocket->Invoke().Forget();
}

void DisconnectionFromInternet::OnOpponentLeave() {
    if (MatchIsOn())
        popupDisconnection.Get().ShowForOpponentDisconnection();
}

}  // namespace game
