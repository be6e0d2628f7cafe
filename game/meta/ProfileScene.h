#pragma once

#include "engine/platform/Math.h"

namespace engine {
class Runtime;
class Scene;
class SceneContext;
class TemplateRegistry;
}  // namespace engine

namespace game {

// The Profile scene: the player's avatar, nickname (which can be changed
// here), honour title, grade and XP, and what the player has played; the way
// back to the main menu.
struct ProfileScene {
    static constexpr engine::Vec2 kAvatarCentre{-250, 330};
    static constexpr engine::Vec2 kNicknameCentre{220, 560};
    static constexpr engine::Vec2 kEditCentre{220, 450};

    static void Register(engine::Runtime& runtime);
    static engine::SceneContext& Build(engine::Scene& scene);
    // The profile's tutorial steps.
    static void RegisterTemplates(engine::TemplateRegistry& registry);
};

}  // namespace game
