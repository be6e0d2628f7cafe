#pragma once

#include "engine/platform/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// What the two word-game scenes (an offline level, an online match) are both
// made of: the camera and the world with the wheel, the hammer and the hint;
// the screen canvas with the grid, the word preview, the balance and the
// settings; and the shop and settings popups. Each scene places the grid and
// the preview where its own pieces leave room.
struct WordGameBoard {
    // Canvas units per world unit: the main camera shows 10 units of height.
    static constexpr float kCameraHalfHeight = 5;
    static constexpr float kCanvasPerWorld = 1920 / (2 * kCameraHalfHeight);

    struct Layout {
        engine::Vec2 gridCentre;
        engine::Vec2 gridSize;
        engine::Vec2 previewCentre;
        // The icon the extra words fly to; offline levels only.
        bool extraWordIcon = true;
    };

    // The world (camera, background, wheel, hammer, hint) and the screen
    // canvas ("Canvas") with the grid and the preview; returns the canvas.
    static engine::GameObject& Build(engine::Scene& scene, const Layout& layout);
    // The shop the hint opens when the player is short, and the settings.
    static void AddSharedPopups(engine::GameObject& popupCanvas);
};

}  // namespace game
