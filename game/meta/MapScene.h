#pragma once

namespace engine {
class Runtime;
class Scene;
class SceneContext;
class TemplateRegistry;
}  // namespace engine

namespace game {

// The Map scene: a camera that drags over tiles of ten levels each, made as
// it reaches their edges, and a small bar on top. The tiles are objects of the
// world, one tile the height of the screen.
struct MapScene {
    // One tile is 10 world units high, and the camera shows one tile.
    static constexpr float kCameraHalfHeight = 5;
    static constexpr float kPixelsPerUnit = 1920 / (2 * kCameraHalfHeight);

    static void Register(engine::Runtime& runtime);
    static engine::SceneContext& Build(engine::Scene& scene);
    // The templates "Tile_1" to "Tile_8", laid out as the map's art says
    // (sprites/map/tile-layout.json in the package).
    static void RegisterTemplates(engine::Runtime& runtime, engine::TemplateRegistry& registry);
};

}  // namespace game
