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
// then the load screen. It stays past that moment while the database, which
// the load screen's first decision reads, is still opening, but not for long:
// a returning player gets on without it. The load screen shows the same
// picture, so it follows without a fade.
class SplashScreen : public engine::Component, public engine::Injectable {
public:
    static constexpr double kSeconds = 1.5;
    static constexpr double kLongestDatabaseWait = 5;

    static void Register(engine::Runtime& runtime);
    static void Build(engine::Scene& scene);

protected:
    void Inject(engine::Resolver& resolver) override;
    void Start() override;

private:
    engine::Task<> GoToLoadScreen();

    // Application-wide, for the run.
    CSceneManager* sceneManager_ = nullptr;
    const QuorelContext* context_ = nullptr;

    // Engine service.
    engine::TaskScheduler* scheduler_ = nullptr;
};

}  // namespace game
