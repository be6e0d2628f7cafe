#pragma once

namespace engine {
class Runtime;
class Scene;
class SceneContext;
class TemplateRegistry;
}  // namespace engine

namespace game {

// The offline word-game scene: the grid above, the word preview, the letter
// wheel with the hammer and the hint beside it. The grid, the preview and the
// currency sit on the screen canvas; the wheel and its buttons are world
// objects, so their taps reach their colliders.
struct OfflineGameplayScene {
    // Canvas units per world unit: the main camera shows 10 units of height.
    static constexpr float kCameraHalfHeight = 5;
    static constexpr float kCanvasPerWorld = 1920 / (2 * kCameraHalfHeight);

    // Registers the scene under its name ("OfflineGameplay").
    static void Register(engine::Runtime& runtime);
    // The steps of the word game's tutorial, which point at this scene's objects.
    static void RegisterTemplates(engine::TemplateRegistry& registry);
    // Builds the scene; the returned context carries the scene's installer,
    // and callers may add installers after it.
    static engine::SceneContext& Build(engine::Scene& scene);
};

}  // namespace game
