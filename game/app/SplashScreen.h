#pragma once

#include "engine/di/Injectable.h"
#include "engine/runtime/Component.h"
#include "engine/tasks/Task.h"

namespace engine {
class Runtime;
class Scene;
class TaskScheduler;
}  // namespace engine

namespace game {

class CSceneManager;

// The game's first scene: its name on the load screen's picture for a moment,
// then the load screen.
class SplashScreen : public engine::Component, public engine::Injectable {
public:
    static constexpr double kSeconds = 1.5;

    static void Register(engine::Runtime& runtime);
    static void Build(engine::Scene& scene);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> GoToLoadScreen();

    CSceneManager* sceneManager_ = nullptr;  // application-wide, for the run

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
