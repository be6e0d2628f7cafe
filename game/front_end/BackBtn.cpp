/*
 * Decides what a press of the back key does by trying cases in a fixed order, the first match
 * ending the press: a playing tutorial, the top popup, then the scene. Outside the online scene it
 * goes to the previous scene; inside, an ended match is left at once and a running one asks first.
 * Agreeing starts LeaveOnlineMatch, which records the loss before it leaves and loads the main
 * menu. Inject must run before the first Update, which uses the input service unchecked.
 */
#include "game/front_end/BackBtn.h"

#include <string>

#include "engine/di/Resolver.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Button.h"
#include "game/core/ESceneNames.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/Progression.h"
#include "game/core/SelectedArenaIndex.h"
#include "game/core/UserMessages.h"
#include "game/core/server/LeaveMatchAndCloseSocket.h"
#include "game/front_end/BasePopup.h"
#include "game/front_end/CSceneManager.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/TutManager.h"
#include "game/persistence/ArenaRepository.h"
#include "game/persistence/ProgressionManager.h"

namespace game {

void BackBtn::Inject(engine::Resolver& resolver) {
    input_ = &resolver.Resolve<engine::InputSystem>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
    sceneManager = engine::Ref<CSceneManager>(resolver.Resolve<CSceneManager>());
    popupConfirm = engine::Ref<PopupConfirm>(resolver.Resolve<PopupConfirm>());
    leaveMatchAndCloseSocket = &resolver.Resolve<LeaveMatchAndCloseSocket>();
    arenaRepository = &resolver.Resolve<ArenaRepository>();
    tutManager = engine::Ref<TutManager>(resolver.Resolve<TutManager>());
}

void BackBtn::Update() {
    if (input_->BackPressed())
        OnBack();
}

// Finds the open popup with the highest opening number and only then asks whether it may be
// closed. If popups 4 and 5 are open and 5 may not be closed, the answer is null, not 4, so
// nothing is closed underneath the top one.
BasePopup* BackBtn::TopClosablePopup(const engine::Runtime& runtime) {
    BasePopup* top = nullptr;
    for (BasePopup* popup : runtime.FindObjectsOfType<BasePopup>(true)) {
        if (!popup->IsOpened || (top != nullptr && popup->OpenedOrder() < top->OpenedOrder()))
            continue;
        top = popup;
    }
    if (top == nullptr)
        return nullptr;
    const engine::Button* close = top->closeButton.Get();
    // The confirmation popup counts as closable whatever its close button, because OnBack answers
    // it with false instead of closing it.
    const bool closable = dynamic_cast<PopupConfirm*>(top) != nullptr ||
                          (close != nullptr && close->GetGameObject().ActiveInHierarchy());
    return closable ? top : nullptr;
}

void BackBtn::OnBack() {
    // A tutorial under way has the screen; it ends with its own button.
    if (tutManager && tutManager->IsPlaying)
        return;
    engine::Runtime& runtime = GetRuntime();
    if (BasePopup* top = TopClosablePopup(runtime)) {
        if (auto* confirm = dynamic_cast<PopupConfirm*>(top))
            confirm->Answer(false);
        else
            top->Close(true).Forget();
        return;
    }
    // A popup that must be answered keeps the key.
    for (BasePopup* popup : runtime.FindObjectsOfType<BasePopup>(true)) {
        if (popup->IsOpened)
            return;
    }
    CSceneManager* manager = sceneManager.Get();
    if (manager == nullptr)
        return;
    const engine::Scene* scene = runtime.ActiveScene();
    // Having no active scene is treated like being in any scene but the online one.
    if (scene == nullptr || scene->Name() != kOnlineScene) {
        manager->LoadPreviousScene(true);
        return;
    }
    // While no isOver is set, the match counts as still running and the player is asked.
    if (onlineMatch.isOver && onlineMatch.isOver()) {
        // The result is recorded already; leaving adds nothing to it.
        leaveMatchAndCloseSocket->Invoke().Forget();
        // Runs before the load, so that whatever it sets is in place when the main menu comes up.
        if (onlineMatch.afterLeaving)
            onlineMatch.afterLeaving();
        manager->LoadScene(ESceneNames::MainMenu, true);
        return;
    }
    // The answer comes later, when this component may be gone; the Ref then turns it into nothing.
    const engine::Ref<BackBtn> self(this);
    popupConfirm->Open(std::string(UserMessages::ARE_U_SURE_TO_LEAVE_ONLINE_GAME), [self] {
        if (BackBtn* back = self.Get())
            back->LeaveOnlineMatch().BindTo(engine::Ref<engine::Object>(back)).Forget();
    });
}

engine::Task<> BackBtn::LeaveOnlineMatch() {
    // Nothing is recorded until this delay is over.
    co_await scheduler_->Delay(kLeaveDelay);
    Observer::VexaObserver::Fire(ObserverKey::OnOnlinePlayFinished);
    ProgressionManager::IncrementOne(Progression::DAILY_PLAYING_ONLINE);
    ProgressionManager::IncrementOne(Progression::PLAYING_ONLINE);
    // The index is read now, not when the player agreed, so it must still name the arena of this
    // match.
    arenaRepository->IncrementLosing(SelectedArenaIndex::Ins().Index);
    // Not awaited, so loading the menu does not depend on how long leaving takes.
    leaveMatchAndCloseSocket->Invoke().Forget();
    if (onlineMatch.afterLeaving)
        onlineMatch.afterLeaving();
    if (CSceneManager* manager = sceneManager.Get())
        manager->LoadScene(ESceneNames::MainMenu, true, kLeaveFadeSeconds);
}

}  // namespace game
