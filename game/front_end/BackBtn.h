#pragma once

#include <functional>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class InputSystem;
class TaskScheduler;
}  // namespace engine

namespace game {

class ArenaRepository;
class BasePopup;
class CSceneManager;
class LeaveMatchAndCloseSocket;
class PopupConfirm;
class TutManager;

// The back key (Escape on the desktop), watched for the whole run. It waits
// while a tutorial plays; an open popup is closed first, the newest one; in the online match the
// player is asked whether to leave, and leaving counts as a loss; elsewhere it goes back through
// the scene manager's back stack, which on the main menu asks whether to quit.
class BackBtn final : public engine::Component, public engine::Injectable {
public:
    static constexpr const char* kOnlineScene = "online-gameplay";
    static constexpr double kLeaveDelay = 0.3;
    static constexpr int kLeaveFadeSeconds = 2;

    // What the online match tells the back key; set by the layer that owns the match.
    struct OnlineMatch {
        // True once the match has ended: leaving then counts nothing.
        std::function<bool()> isOver;
        // After leaving: the next main menu reopens the arena's detail.
        std::function<void()> afterLeaving;
    };
    OnlineMatch onlineMatch;

    // The newest open popup that the player may close, or null. A popup without a
    // close button waits for its own answer.
    static BasePopup* TopClosablePopup(const engine::Runtime& runtime);

    // What one press does; Update calls it when the key went down.
    void OnBack();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Update() override;

private:
    engine::Task<> LeaveOnlineMatch();

    engine::InputSystem* input_ = nullptr;  // engine services, for the run
    engine::TaskScheduler* scheduler_ = nullptr;
    // Application-wide, for the run.
    engine::Ref<CSceneManager> sceneManager;
    engine::Ref<PopupConfirm> popupConfirm;
    LeaveMatchAndCloseSocket* leaveMatchAndCloseSocket = nullptr;
    ArenaRepository* arenaRepository = nullptr;
    engine::Ref<TutManager> tutManager;
};

}  // namespace game
