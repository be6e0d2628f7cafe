#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Lazy.h"
#include "engine/runtime/Component.h"

namespace engine {
class Reachability;
}

namespace game {

class LeaveMatchAndCloseSocket;
class MainThreadDispatcher;
class OnlineGamePlayDoneManager;
class OnlinePlayerCorrectCounter;
class PopupDisconnectionOfOtherPlayer;
class RegisterToOpponentLeaveExternalService;

// The two ways a match loses its other side: the player's own network gone for
// a while (the match is lost), and the opponent leaving (the match is won).
class DisconnectionFromInternet : public engine::Component, public engine::Injectable {
public:
    // Seconds of uninterrupted network loss that end the match.
    static constexpr double kLossSeconds = 3;

    double disconnectionTime = 0;

protected:
    void Inject(engine::Resolver& resolver) override;
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnOpponentLeave();
    bool MatchIsOn();

    // The scene's.
    engine::Lazy<PopupDisconnectionOfOtherPlayer> popupDisconnection;
    engine::Lazy<OnlinePlayerCorrectCounter> onlinePlayerCorrectCounter;
    engine::Lazy<OnlineGamePlayDoneManager> onlineGamePlayDoneManager;
    // Application-wide, alive for the run.
    RegisterToOpponentLeaveExternalService* registerToOpponentLeaveExternalService = nullptr;
    MainThreadDispatcher* mainThreadDispatcher = nullptr;
    LeaveMatchAndCloseSocket* leaveMatchAndCloseSocket = nullptr;
    engine::Reachability* reachability_ = nullptr;
};

}  // namespace game
