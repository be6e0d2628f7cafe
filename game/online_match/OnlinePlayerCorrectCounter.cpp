#include "game/online_match/OnlinePlayerCorrectCounter.h"

#include "engine/di/Resolver.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/GameMode.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/core/server/SendProgress.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/OnlineGamePlayDoneManager.h"
#include "game/online_match/OnlineLevelLoader.h"
#include "game/online_match/PopupOnlineSuggestion.h"

namespace game {
namespace {

// Not bound to the scene: leaving the scene within the wait must not keep the
// player in the match. Both services live for the run.
engine::Task<> LeaveAfter(engine::TaskScheduler& scheduler, LeaveMatchAndCloseSocket& leave,
                          double seconds) {
    co_await scheduler.Delay(seconds, engine::TimeBase::Scaled);
    leave.Invoke().Forget();
}

}  // namespace

void OnlinePlayerCorrectCounter::Inject(engine::Resolver& resolver) {
    onlineGamePlayDoneManager = resolver.ResolveLazy<OnlineGamePlayDoneManager>();
    popupOnlineSuggestion = resolver.ResolveLazy<PopupOnlineSuggestion>();
    onlineLevelLoader = resolver.ResolveLazy<OnlineLevelLoader>();
    sendProgress = &resolver.Resolve<SendProgress>();
    leaveMatchAndCloseSocket = &resolver.Resolve<LeaveMatchAndCloseSocket>();
    botManager = &resolver.Resolve<BotManager>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void OnlinePlayerCorrectCounter::Start() {
    Initialize();
}

void OnlinePlayerCorrectCounter::Initialize() {
    if (!GameMode::IsOnLine())
        return;
    // The loader builds the level on its first read, so the count is known
    // before the first answer and before the first count from the opponent.
    _answersLength =
        static_cast<int>(onlineLevelLoader.Get().GetGameLevelStructure().answers.size());
    opponentProgress.SetAnswers(_answersLength);
}

void OnlinePlayerCorrectCounter::Increment() {
    ++counter;
    if (!botManager->IsPlayWithBot)
        sendProgress->Invoke(counter).Forget();
    if (counter == _answersLength - 1)
        popupOnlineSuggestion.Get().Open();
}

void OnlinePlayerCorrectCounter::Victory() {
    onlineGamePlayDoneManager.Get().Victory();
    LeaveAfter(*scheduler_, *leaveMatchAndCloseSocket, kLeaveAfterVictorySeconds).Forget();
}

bool OnlinePlayerCorrectCounter::SetOpponentProgression(int progress) {
    if (!opponentProgress.Receive(progress))
        return false;
    if (opponentProgress.IsComplete()) {
        onlineGamePlayDoneManager.Get().Defeat();
        leaveMatchAndCloseSocket->Invoke().Forget();
    }
    return true;
}

}  // namespace game
