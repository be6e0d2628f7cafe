#pragma once

namespace engine {
class Runtime;
class Scene;
class SceneContext;
class TemplateRegistry;
}  // namespace engine

namespace game {

// The offline word-game scene: the board both word-game scenes share
// (WordGameBoard) with the level's title, feedback, mascot and popups.
struct OfflineGameplayScene {
    // Registers the scene under its name ("OfflineGameplay").
    static void Register(engine::Runtime& runtime);
    // The steps of the word game's tutorial, which point at this scene's objects.
    static void RegisterTemplates(engine::TemplateRegistry& registry);
    // Builds the scene; the returned context carries the scene's installer,
    // and callers may add installers after it.
    static engine::SceneContext& Build(engine::Scene& scene);
};

}  // namespace game
