/*
 * Routes scene changes through Load, which hands the name to the fader or loads it directly.
 * Forward loads pass through LoadSceneImp, which records the scene being left and fires
 * OnSceneChanged. LoadPreviousScene pops that record and calls Load itself, so going back pushes
 * nothing. On the main menu it asks for confirmation instead, and Exit then tries a time-limited
 * upload before quitting.
 */
#include "game/front_end/CSceneManager.h"

#include <algorithm>
#include <functional>

#include "engine/di/Resolver.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "engine/runtime/Runtime.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/TaskScheduler.h"
#include "game/core/Observer/VexaObserver.h"
#include "game/core/ObserverKey.h"
#include "game/core/UserMessages.h"
#include "game/core/server/IServerDataOfflineCache.h"
#include "game/front_end/PopupConfirm.h"
#include "game/front_end/ScreenFader.h"

namespace game {

void CSceneManager::Inject(engine::Resolver& resolver) {
    screenFader_ = &resolver.Resolve<ScreenFader>();
    popupConfirm_ = &resolver.Resolve<PopupConfirm>();
    serverDataOfflineCache_ = resolver.TryResolve<IServerDataOfflineCache>();
    reachability_ = &resolver.Resolve<engine::Reachability>();
    scheduler_ = &resolver.Resolve<engine::TaskScheduler>();
}

void CSceneManager::LoadScene(ESceneNames sceneCSceneNameEnum, bool useScreenFader,
                              std::optional<int> fadeTime) {
    LoadSceneImp(std::string(ToString(sceneCSceneNameEnum)), useScreenFader, fadeTime);
}

void CSceneManager::LoadScene(const std::string& sceneName, bool useScreenFader,
                              std::optional<int> fadeTime) {
    LoadSceneImp(sceneName, useScreenFader, fadeTime);
}

void CSceneManager::ReloadScene(bool useScreenFader) {
    LoadSceneImp(ActiveSceneName(), useScreenFader, std::nullopt);
}

void CSceneManager::LoadSceneImp(const std::string& sceneName, bool useScreenFader,
                                 std::optional<int> fadeTime) {
    const std::string active = ActiveSceneName();
    const bool excluded =
        std::find(ExcludedScenes.begin(), ExcludedScenes.end(), active) != ExcludedScenes.end();
    // An unset _previousItem differs from any name, so the first load can push. Going from A to B
    // pushes A and stores B; reloading B then matches and pushes nothing, which keeps B from
    // becoming its own way back.
    if (sceneName != _previousItem && !excluded) {
        _previousSceneName.push_back(active);
        _previousItem = sceneName;
    }
    Load(sceneName, useScreenFader, fadeTime);
    Observer::VexaObserver::Fire(ObserverKey::OnSceneChanged);
}

void CSceneManager::LoadPreviousScene(bool useScreenFader) {
    if (ActiveSceneName() == ToString(ESceneNames::MainMenu)) {
        _previousSceneName.clear();
        // The popup may be answered after this manager is gone, so the callback holds a Ref and
        // checks it.
        const engine::Ref<CSceneManager> self(this);
        popupConfirm_->Open(std::string(UserMessages::U_SURE_TO_LEAVE_GAME), [self] {
            if (self)
                self->Exit().BindTo(engine::Ref<engine::Object>(self.Get())).Forget();
        });
        return;
    }
    std::string target(ToString(ESceneNames::MainMenu));
    if (!_previousSceneName.empty()) {
        target = _previousSceneName.back();
        _previousSceneName.pop_back();
    }
    // LoadSceneImp here would push the scene being left, and the next back would return to it.
    Load(target, useScreenFader, std::nullopt);
}

void CSceneManager::Load(const std::string& sceneName, bool useScreenFader,
                         std::optional<int> fadeTime) {
    // Without a fader the scene loads directly and fadeTime has no effect.
    if (useScreenFader && screenFader_)
        screenFader_->GoToSceneWithoutLoading(sceneName, fadeTime);
    else
        GetRuntime().LoadScene(sceneName);
}

std::string CSceneManager::ActiveSceneName() const {
    const engine::Scene* scene = GetRuntime().ActiveScene();
    return scene != nullptr ? scene->Name() : std::string();
}

engine::Task<> CSceneManager::Exit() {
    if (reachability_->IsReachable() && serverDataOfflineCache_ != nullptr) {
        engine::CancellationTokenSource limit;
        limit.CancelAfter(*scheduler_, kExitUploadLimitSeconds, engine::TimeBase::Real);
        // Declared outside the try block because the code after it still needs the task, to forget
        // it or to read its result.
        engine::Task<> upload;
        bool timedOut = false;
        try {
            upload = serverDataOfflineCache_->SendImpl();
            // Only completion is polled, so a failed upload also ends the wait; its exception
            // surfaces at Result() below.
            auto finished = [&upload] { return upload.IsDone(); };
            co_await scheduler_->WaitUntil(finished, limit.Token());
        } catch (const engine::OperationCanceledException&) {
            if (!limit.IsCancellationRequested())
                throw;  // this manager is gone
            timedOut = true;
        }
        if (timedOut) {
            engine::Log::Warning("Leaving the game: the snapshot upload did not finish in time");
            upload.Forget();
        } else {
            try {
                // Rethrows the upload's failure, which is logged and swallowed so that quitting
                // still follows.
                upload.Result();
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("Leaving the game: the snapshot upload failed: ") +
                                     e.what());
            }
        }
    }
    GetRuntime().Quit();
}

}  // namespace game
