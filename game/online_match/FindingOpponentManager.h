#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
class Image;
class TaskScheduler;
class Text;
}  // namespace engine

namespace game {

class BotManager;
class BotRepository;
class CSceneManager;
class IMessagePopup;
class IRegisterMatchMakingEvents;
class IServerDataOfflineCache;
class LeaveMatchAndCloseSocket;
class MainThreadDispatcher;
class OnlineGameRepository;
class PopupArenaDetail;
class PopupForceUpdate;
class PopupUpdate;
class RegisterToOpponentLeaveExternalService;
class ShouldForceUpdate;
class StartMatchmaking;
class VexaSfx;

// The opponent search of the arena-detail popup: the update check, the
// snapshot upload, the matchmaking request, a bounded wait that ends in a bot
// outside the third arena, then the countdown to the match scene. A search
// starts the match once: a human found at the last moment of the wait and the
// bot never both start one.
class FindingOpponentManager : public engine::Component, public engine::Injectable {
public:
    static constexpr double kWaitSeconds = 30;
    static constexpr double kThirdArenaWaitSeconds = 90;
    static constexpr int kThirdArena = 3;
    static constexpr int kCountdownFrom = 3;
    static constexpr std::string_view kCountdownText = " ثانیه تا شروع بازی";

    // Scene data.
    engine::Ref<engine::GameObject> findingOpponentButton;
    engine::Ref<engine::GameObject> loadingBar;
    engine::Ref<engine::GameObject> countdownToStartGameGo;
    engine::Ref<engine::Text> countdownToStartGame;
    engine::Ref<engine::Image> OpponentAvatar;
    engine::Ref<engine::Text> OpponentNickname;
    engine::Ref<engine::GameObject> questionMark;
    engine::Ref<PopupArenaDetail> popupArenaDetail;

    bool isMatchFound = false;

    engine::Task<> FindOpponent();
    // From any thread.
    void OnMatchFound(std::string displayName, std::string avatar, int levelId);
    void OnFailedMatchmaking();
    void CancelFindingMatchCts();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;
    void OnEnable() override;

private:
    // Where a search stands; shared with the listeners, which may run on the
    // socket's thread. The first to move it from Searching decides the search.
    enum Phase : int { Searching, HumanFound, GaveUp };
    using SharedPhase = std::shared_ptr<std::atomic<int>>;

    // Claims the search for the bot or the failure; false when a human came first.
    bool GiveUp();
    void StartMatch(std::string displayName, std::string avatar, int levelId);
    engine::Task<> StartCountingDown(engine::CancellationToken token);
    engine::Task<> ShowAvatar(std::string avatar);
    void OnOpponentLeave();
    void ShowSearchReady();

    SharedPhase phase_ = std::make_shared<std::atomic<int>>(GaveUp);
    std::optional<engine::CancellationTokenSource> findingMatchCts;
    std::optional<engine::CancellationTokenSource> countdownCts_;
    bool botMatch_ = false;

    // Application-wide, alive for the run.
    IMessagePopup* popupMessage = nullptr;
    VexaSfx* vexaSfx = nullptr;
    CSceneManager* sceneManager = nullptr;
    ShouldForceUpdate* shouldForceUpdate = nullptr;
    PopupForceUpdate* popupForceUpdate = nullptr;
    PopupUpdate* popupUpdate = nullptr;
    StartMatchmaking* startMatchmaking = nullptr;
    IRegisterMatchMakingEvents* registerMatchMakingEvents = nullptr;
    RegisterToOpponentLeaveExternalService* registerToOpponentLeave = nullptr;
    LeaveMatchAndCloseSocket* leaveMatchAndCloseSocket = nullptr;
    IServerDataOfflineCache* serverDataOfflineCache = nullptr;
    MainThreadDispatcher* mainThreadDispatcher = nullptr;
    OnlineGameRepository* onlineGameRepository = nullptr;
    BotRepository* botRepository = nullptr;
    BotManager* botManager = nullptr;
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
