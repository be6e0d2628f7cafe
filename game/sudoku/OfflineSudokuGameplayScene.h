#pragma once

namespace engine {
class Runtime;
class Scene;
class SceneContext;
class TemplateRegistry;
}  // namespace engine

namespace game {

// The Sudoku scene: the board and its pad on the screen canvas, the timer, the
// lamps of the wrong guesses, the hint beside the pad as an object of the
// world (so its collider takes the tap), the mascot, and the popups.
struct OfflineSudokuGameplayScene {
    // Canvas units per world unit: the main camera shows 10 units of height.
    static constexpr float kCameraHalfHeight = 5;
    static constexpr float kCanvasPerWorld = 1920 / (2 * kCameraHalfHeight);

    // Registers the scene under its name ("OfflineSudokuGameplay").
    static void Register(engine::Runtime& runtime);
    static engine::SceneContext& Build(engine::Scene& scene);
    // The steps template of the Sudoku tutorial, which points at this scene's pieces.
    static void RegisterTemplates(engine::TemplateRegistry& registry);
};

}  // namespace game
