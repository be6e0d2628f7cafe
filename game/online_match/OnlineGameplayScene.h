#pragma once

#include <string_view>

namespace engine {
class Runtime;
class Scene;
class SceneContext;
}  // namespace engine

namespace game {

// The online match scene: the word-game board both word-game scenes share,
// the opponent's panel above the grid, and the match's popups.
struct OnlineGameplayScene {
    static constexpr std::string_view kName = "online-gameplay";

    static void Register(engine::Runtime& runtime);
    // Builds the scene; the returned context carries the scene's installer.
    static engine::SceneContext& Build(engine::Scene& scene);
};

}  // namespace game
