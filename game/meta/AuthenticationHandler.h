#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class TaskScheduler;
}

namespace game {

class CSceneManager;
class IBanManager;
class LocalDataMarkers;
class PopupSignUpIn;
class QuorelContext;

// The load screen's decision, once when it starts: a phone that holds a
// player's data goes on to the main menu after a moment, unless the player is
// banned; a new one is offered a new game or the restore of its cloud save.
class AuthenticationHandler final : public engine::Component, public engine::Injectable {
public:
    static constexpr double kRedirectSeconds = 2;

    engine::Task<> Invoke();
    engine::Task<> RedirectToScene();

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::TaskScheduler* scheduler_ = nullptr;  // engine service
    // Application-wide, for the run.
    QuorelContext* quorelContext = nullptr;
    const LocalDataMarkers* markers_ = nullptr;
    const IBanManager* banManager = nullptr;
    engine::Ref<CSceneManager> sceneManager;
    // This scene's.
    engine::Ref<PopupSignUpIn> popupSignUpIn;
};

}  // namespace game
