/*
 * Runs the opponent search from the button press to the match scene. FindOpponent checks for an
 * update, sends the matchmaking request and waits, while phase_ settles by compare-and-swap
 * whether a human or the timeout takes the search. The winner's start is queued on
 * mainThreadDispatcher, where StartMatch fills onlineGameRepository and the panel and launches the
 * countdown that loads the scene. During that countdown OnOpponentLeave can still undo a human
 * match. Inject has to come before Start, which uses the resolved services without null checks.
 */
#include "game/online_match/FindingOpponentManager.h"

#include <utility>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/runtime/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ESfxKey.h"
#include "game/core/GameMode.h"
#include "game/core/IMessagePopup.h"
#include "game/core/ImgAssetName.h"
#include "game/core/MainThreadDispatcher.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/core/UserMessages.h"
#include "game/core/server/IRegisterMatchMakingEvents.h"
#include "game/core/server/IServerDataOfflineCache.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/core/server/RegisterToOpponentLeaveExternalService.h"
#include "game/core/server/ShouldForceUpdate.h"
#include "game/core/server/StartMatchmaking.h"
#include "game/economy/SpriteLoader.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/UpdatePopups.h"
#include "game/front_end/VexaSfx.h"
#include "game/online_match/BotManager.h"
#include "game/online_match/OnlineGameplayScene.h"
#include "game/online_match/PopupArenaDetail.h"
#include "game/persistence/BotRepository.h"
#include "game/persistence/OnlineGameRepository.h"

namespace game {

void FindingOpponentManager::Inject(engine::Resolver& resolver) {
    popupMessage = &resolver.Resolve<IMessagePopup>();
    vexaSfx = &resolver.Resolve<VexaSfx>();
    sceneManager = &resolver.Resolve<CSceneManager>();
    shouldForceUpdate = &resolver.Resolve<ShouldForceUpdate>();
    popupForceUpdate = &resolver.Resolve<PopupForceUpdate>();
    popupUpdate = &resolver.Resolve<PopupUpdate>();
    startMatchmaking = &resolver.Resolve<StartMatchmaking>();
    registerMatchMakingEvents = &resolver.Resolve<IRegisterMatchMakingEvents>();
    registerToOpponentLeave = &resolver.Resolve<RegisterToOpponentLeaveExternalService>();
    leaveMatchAndCloseSocket = &resolver.Resolve<LeaveMatchAndCloseSocket>();
    serverDataOfflineCache = &resolver.Resolve<IServerDataOfflineCache>();
    mainThreadDispatcher = &resolver.Resolve<MainThreadDispatcher>();
    onlineGameRepository = &resolver.Resolve<OnlineGameRepository>();
    botRepository = &resolver.Resolve<BotRepository>();
    botManager = &resolver.Resolve<BotManager>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void FindingOpponentManager::Start() {
    const engine::Ref<FindingOpponentManager> self(this);
    if (findingOpponentButton) {
        if (auto* button = findingOpponentButton->GetComponent<engine::Button>()) {
            button->OnClick().AddListener([self] {
                if (FindingOpponentManager* manager = self.Get())
                    manager->FindOpponent().BindTo(engine::Ref<engine::Object>(manager)).Forget();
            });
        }
    }
    // The listeners may be called on the socket's thread, and after this menu
    // is gone: they touch only the shared phase, the dispatcher (alive for the
    // run) and a weak handle read on the main thread.
    MainThreadDispatcher* dispatcher = mainThreadDispatcher;
    // A copy of the shared_ptr, so the atomic outlives this component for as long as a listener
    // holds it.
    const SharedPhase phase = phase_;
    registerMatchMakingEvents->Invoke(
        [dispatcher, phase, self](std::string displayName, std::string avatar, int levelNumber) {
            // compare_exchange_strong takes the expected value by reference and overwrites it on
            // failure, hence a fresh local for each attempt.
            int searching = Searching;
            if (!phase->compare_exchange_strong(searching, HumanFound))
                return;  // the search has already given up on a human
            // The phase is claimed before queuing, so a wait that ends between here and the main
            // thread's turn already finds HumanFound and starts no bot.
            dispatcher->Enqueue([self, displayName, avatar, levelNumber] {
                if (FindingOpponentManager* manager = self.Get())
                    manager->StartMatch(displayName, avatar, levelNumber);
            });
        },
        [dispatcher, self] {
            dispatcher->Enqueue([self] {
                if (FindingOpponentManager* manager = self.Get())
                    manager->OnFailedMatchmaking();
            });
        });
    registerToOpponentLeave->Invoke([dispatcher, self] {
        dispatcher->Enqueue([self] {
            if (FindingOpponentManager* manager = self.Get())
                manager->OnOpponentLeave();
        });
    });
}

void FindingOpponentManager::OnEnable() {
    ShowSearchReady();
}

void FindingOpponentManager::ShowSearchReady() {
    if (findingOpponentButton)
        findingOpponentButton->SetActive(true);
    if (loadingBar)
        loadingBar->SetActive(false);
    if (PopupArenaDetail* popup = popupArenaDetail.Get())
        popup->ShowCloseButton();
}

engine::Task<> FindingOpponentManager::FindOpponent() {
    ShouldForceUpdate::Result update;
    // The check comes before any widget changes, so a failed check leaves the search button as it
    // was. Cancellation is rethrown rather than logged as a failure.
    try {
        update = co_await shouldForceUpdate->Invoke();
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("the update check failed; no search: ") + error.what());
        co_return;
    }
    // A forced update ends the attempt here; an optional one opens its popup and the search goes
    // on behind it.
    if (update.forceUpdate) {
        popupForceUpdate->Open();
        co_return;
    }
    if (update.update)
        popupUpdate->Open();

    serverDataOfflineCache->Send(false).Forget();
    // The button stays pressable while the update check is awaited, so two calls can both get this
    // far; the cancel below makes the later one win.
    if (findingOpponentButton)
        findingOpponentButton->SetActive(false);
    if (loadingBar)
        loadingBar->SetActive(true);
    // Read once, after the check, so that the request and the choice of wait below use the same
    // arena.
    const int arena = SelectedArenaIndex::Ins().Index;
    startMatchmaking->Invoke(arena).Forget();

    // A second search replaces the first, which must then end with nothing.
    CancelFindingMatchCts();
    // The order matters: the old search is closed and cancelled, a new source is made, and only
    // then does the phase reopen. Storing Searching earlier would let the cancel's GiveUp close
    // the new search.
    findingMatchCts.emplace();
    const engine::CancellationToken token = findingMatchCts->Token();
    phase_->store(Searching);

    // The third arena has no bot to fall back on: it waits 90 seconds instead of 30 and then
    // reports failure.
    if (arena == kThirdArena) {
        co_await scheduler_->Delay(kThirdArenaWaitSeconds, token);
        if (!GiveUp())
            co_return;
        // The claim precedes the leave, so a match reported while the socket is closing fails its
        // swap and is dropped.
        leaveMatchAndCloseSocket->Invoke().Forget();
        OnFailedMatchmaking();
        co_return;
    }
    // With the 30 second wait, a human reported at 29.9 sets HumanFound and GiveUp returns false
    // here; one reported at 30.1 finds GaveUp and is ignored.
    co_await scheduler_->Delay(kWaitSeconds, token);
    if (!GiveUp())
        co_return;
    leaveMatchAndCloseSocket->Invoke().Forget();
    try {
        co_await botRepository->ChooseRandom();
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("no bot could be chosen: ") + error.what());
        co_return;
    }
    // ChooseRandom takes no token, so a search replaced during that await is caught by hand. The
    // local token still belongs to this search, whereas findingMatchCts may already hold the next
    // one's source.
    if (token.IsCancellationRequested())
        co_return;
    // Comes before the start is queued, because StartMatch reads IsPlayWithBot to fill botMatch_.
    botManager->MakeItTrue();
    // The bot's start goes through the same queue as a human's.
    const engine::Ref<FindingOpponentManager> self(this);
    // The bot's name, avatar and level are copied now, so a later choice in botRepository can't
    // change a start that is already queued.
    mainThreadDispatcher->Enqueue([self, name = botRepository->Name, avatar = botRepository->Avatar,
                                   level = botRepository->LevelId] {
        if (FindingOpponentManager* manager = self.Get())
            manager->StartMatch(name, avatar, level);
    });
}

bool FindingOpponentManager::GiveUp() {
    // Also false when the search was already given up or none has begun, since phase_ starts as
    // GaveUp.
    int searching = Searching;
    return phase_->compare_exchange_strong(searching, GaveUp);
}

void FindingOpponentManager::OnMatchFound(std::string displayName, std::string avatar,
                                          int levelId) {
    // The same claim as the listener in Start makes, but through the member phase_, so the caller
    // must know that this object is alive.
    int searching = Searching;
    if (!phase_->compare_exchange_strong(searching, HumanFound))
        return;
    const engine::Ref<FindingOpponentManager> self(this);
    mainThreadDispatcher->Enqueue(
        [self, displayName = std::move(displayName), avatar = std::move(avatar), levelId] {
            if (FindingOpponentManager* manager = self.Get())
                manager->StartMatch(displayName, avatar, levelId);
        });
}

void FindingOpponentManager::StartMatch(std::string displayName, std::string avatar, int levelId) {
    // A plain bool is enough, as the starts are queued to the main thread. OnOpponentLeave clears
    // it to allow another match.
    if (isMatchFound)
        return;  // one start per search
    PopupArenaDetail* popup = popupArenaDetail.Get();
    if (popup != nullptr)
        popup->HideCloseButton();
    isMatchFound = true;
    // Kept for OnOpponentLeave, which ignores leave events when the opponent is a bot.
    botMatch_ = botManager->IsPlayWithBot;
    onlineGameRepository->DisplayName = displayName;
    onlineGameRepository->Avatar = avatar;
    onlineGameRepository->LevelNumber = levelId;
    if (questionMark)
        questionMark->SetActive(false);
    if (OpponentNickname)
        OpponentNickname->SetText(displayName);
    // The avatar loads alongside the countdown and doesn't hold it up.
    ShowAvatar(avatar).BindTo(engine::Ref<engine::Object>(this)).Forget();
    if (popup != nullptr)
        popup->forbidClosing = true;
    if (loadingBar)
        loadingBar->SetActive(false);
    if (countdownToStartGameGo)
        countdownToStartGameGo->SetActive(true);
    // A new source per match: the one from an abandoned countdown stays cancelled and could not
    // serve again.
    countdownCts_.emplace();
    StartCountingDown(countdownCts_->Token()).BindTo(engine::Ref<engine::Object>(this)).Forget();
}

engine::Task<> FindingOpponentManager::ShowAvatar(std::string avatar) {
    engine::Sprite sprite = co_await SpriteLoader::LoadAvatar(std::move(avatar), true);
    if (engine::Image* image = OpponentAvatar.Get()) {
        // An invalid sprite leaves the image's present picture, and the avatar object is still
        // shown.
        if (sprite.IsValid())
            image->SetSprite(std::move(sprite));
        co_await scheduler_->NextFrame();
        // The handle is read again because the image may have been destroyed during the frame's
        // wait.
        if (OpponentAvatar)
            OpponentAvatar->GetGameObject().SetActive(true);
    }
}

engine::Task<> FindingOpponentManager::StartCountingDown(engine::CancellationToken token) {
    // Counts 3, 2, 1 with a tick and a one second wait each, so the scene loads about three
    // seconds after the start.
    for (int i = kCountdownFrom; i > 0; --i) {
        vexaSfx->Play(ESfxKey::BattleNetTick);
        if (countdownToStartGame)
            countdownToStartGame->SetText(std::to_string(i) + std::string(kCountdownText));
        // OnOpponentLeave cancels this token, which ends the countdown ahead of the mode change
        // and the scene load.
        co_await scheduler_->Delay(1, token, engine::TimeBase::Scaled);
    }
    // Set before the load so that the new scene finds the online mode in place.
    GameMode::Ins().Mode = EGameModes::Online;
    sceneManager->LoadScene(std::string(OnlineGameplayScene::kName), true);
}

void FindingOpponentManager::OnOpponentLeave() {
    // Only a human who leaves during the countdown concerns the search; in the
    // match scene the match's own rules hear it.
    if (!isMatchFound || botMatch_ || !countdownCts_ || countdownCts_->IsCancellationRequested())
        return;
    // The source is cancelled but kept, so a repeated leave event stops at the check above.
    countdownCts_->Cancel();
    isMatchFound = false;
    if (PopupArenaDetail* popup = popupArenaDetail.Get())
        popup->forbidClosing = false;
    if (countdownToStartGameGo)
        countdownToStartGameGo->SetActive(false);
    if (OpponentAvatar)
        OpponentAvatar->GetGameObject().SetActive(false);
    if (OpponentNickname)
        OpponentNickname->SetText("");
    if (questionMark)
        questionMark->SetActive(true);
    ShowSearchReady();
    popupMessage->ShowMessage(UserMessages::FAILED_FINDING_OPPONENT, ImgAssetName::CROSS);
}

void FindingOpponentManager::OnFailedMatchmaking() {
    ShowSearchReady();
    popupMessage->ShowMessage(UserMessages::FAILED_FINDING_OPPONENT, ImgAssetName::CROSS);
}

void FindingOpponentManager::CancelFindingMatchCts() {
    // Whatever the cancelled wait was waiting for no longer starts a match.
    GiveUp();
    // Empty until the first search. Waits hold their own token, so the source can be dropped once
    // it is cancelled.
    if (findingMatchCts) {
        findingMatchCts->Cancel();
        findingMatchCts.reset();
    }
}

}  // namespace game
