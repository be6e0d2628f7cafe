#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"
#include "game/core/ESceneNames.h"

namespace engine {
class Reachability;
class TaskScheduler;
}  // namespace engine

namespace game {

class IServerDataOfflineCache;
class PopupConfirm;
class ScreenFader;

// Every scene change of the game, and the back stack the back key walks.
// Nothing here waits for a load: a faded transition runs on its own.
class CSceneManager final : public engine::Component, public engine::Injectable {
public:
    // Never pushed onto the back stack.
    static constexpr std::array<std::string_view, 3> ExcludedScenes = {
        ToString(ESceneNames::OfflineGameplay), ToString(ESceneNames::LoadScreen), "SplashScreen"};
    // How long leaving the game waits for the snapshot upload before it quits
    // all the same: a server that never answers must not keep the game open.
    static constexpr double kExitUploadLimitSeconds = 10;

    void LoadScene(ESceneNames sceneCSceneNameEnum, bool useScreenFader,
                   std::optional<int> fadeTime = std::nullopt);
    void LoadScene(const std::string& sceneName, bool useScreenFader,
                   std::optional<int> fadeTime = std::nullopt);
    // The active scene again, through the same steps.
    void ReloadScene(bool useScreenFader);
    // Back: on the main menu, the exit confirmation; elsewhere the scene on
    // top of the back stack, or the main menu when it is empty.
    void LoadPreviousScene(bool useScreenFader);

    const std::vector<std::string>& BackStack() const { return _previousSceneName; }
    const std::optional<std::string>& PreviousItem() const { return _previousItem; }

protected:
    void Inject(engine::Resolver& resolver) override;

private:
    void LoadSceneImp(const std::string& sceneName, bool useScreenFader,
                      std::optional<int> fadeTime);
    void Load(const std::string& sceneName, bool useScreenFader, std::optional<int> fadeTime);
    std::string ActiveSceneName() const;
    // Uploads the snapshot when a network is there, then quits.
    engine::Task<> Exit();

    std::vector<std::string> _previousSceneName;  // the back stack, top at the back
    // The target of the last load that pushed; never cleared.
    std::optional<std::string> _previousItem;

    engine::Ref<ScreenFader> screenFader_;    // under the container's root, for the run
    engine::Ref<PopupConfirm> popupConfirm_;  // the same
    IServerDataOfflineCache* serverDataOfflineCache_ = nullptr;  // null without a game server
    engine::Reachability* reachability_ = nullptr;               // engine services
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
