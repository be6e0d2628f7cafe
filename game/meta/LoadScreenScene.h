#pragma once

namespace engine {
class Container;
class Runtime;
class Scene;
class SceneContext;
}  // namespace engine

namespace game {

// The load screen's three bindings, made as its container is built: the daily
// reset, the sign-up popup and the returning-player test.
class LoadScreenInstaller {
public:
    static void InstallBindings(engine::Container& container);
};

// The LoadScreen scene: the game's entry logic on a quiet picture.
struct LoadScreenScene {
    static void Register(engine::Runtime& runtime);
    static engine::SceneContext& Build(engine::Scene& scene);
};

}  // namespace game
