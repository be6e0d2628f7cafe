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
class QuorelContext;

// The game's first scene: its name on the load screen's picture for a moment,
// then the map of the word game. It stands in for the load screen and the main
// menu, which will take the player there once they exist.
class SplashScreen : public engine::Component, public engine::Injectable {
public:
    // At least this long on screen, and until the database is open.
    static constexpr double kSeconds = 1.5;

    static void Register(engine::Runtime& runtime);
    static void Build(engine::Scene& scene);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> GoToMap();

    CSceneManager* sceneManager_ = nullptr;  // application-wide, for the run
    QuorelContext* quorelContext_ = nullptr;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
