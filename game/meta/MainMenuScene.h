#pragma once

#include "engine/platform/Math.h"

namespace engine {
class GameObject;
class Runtime;
class Scene;
class SceneContext;
class TemplateRegistry;
}  // namespace engine

namespace game {

// The MainMenu scene: the hub. A bar on top (the player's avatar and grade,
// the two currencies, settings and the tutorial), the game's buttons in the
// middle, the version below, and the menu's popups.
struct MainMenuScene {
    static constexpr float kCameraHalfHeight = 5;
    static constexpr float kCanvasPerWorld = 1920 / (2 * kCameraHalfHeight);
    static constexpr int kPopupCanvasOrder = 50;  // above the scene, below the shared popups

    // Where the buttons of the game's modes sit, in canvas units; other layers
    // put theirs in the free places of the rows through scene extensions.
    static constexpr engine::Vec2 kOfflinePlay{0, 260};
    static constexpr engine::Vec2 kOnlinePlay{0, 20};
    static constexpr engine::Vec2 kModeButtonSize{640, 190};
    static constexpr float kIconRow = -420;
    static constexpr float kIconSpacing = 230;
    static constexpr engine::Vec2 kIconSize{180, 180};

    static void Register(engine::Runtime& runtime);
    static engine::SceneContext& Build(engine::Scene& scene);
    // The menu's tutorial steps.
    static void RegisterTemplates(engine::TemplateRegistry& registry);

    // A button of the world (an image with a collider and a caption) on the
    // scene's world canvas; the caller adds the WorldBtnBase that acts.
    static engine::GameObject& AddWorldButton(engine::GameObject& world, const char* name,
                                              const char* sprite, const char* caption,
                                              engine::Vec2 position, engine::Vec2 size);
};

}  // namespace game
