#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextRenderer.h"

namespace engine {

class Drawable;
class GameObject;
class ParticleBurst;
class Runtime;
struct UiItem;

// Draws the scenes in the Render phase, each frame in this order:
//   1. the frame cleared to the main camera's background (black without one);
//   2. the world through the main camera: every Drawable (sprites, lines)
//      and particle burst not under a canvas, by sorting order, ties in
//      hierarchy order (active scene, then the persistent one);
//   3. every canvas in its order (Canvas::InDrawOrder), parents first, with
//      the alpha of its CanvasGroups and the clips of its scroll views;
//   4. on top of everything, the full-screen "video" of an ad being shown.
class SceneRenderer {
public:
    static SceneRenderer& Install(Runtime& runtime, std::unique_ptr<Renderer> renderer);
    SceneRenderer(Runtime& runtime, std::unique_ptr<Renderer> renderer);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    Renderer& GetRenderer() { return *renderer_; }
    TextRenderer& GetTextRenderer() { return *text_; }

    // Draws the frame on the own renderer and shows it.
    void RenderFrame();
    // Draws the frame on any renderer, `text` being one made for it; the
    // caller ends the frame (EndFrame, or reading the pixels back).
    void Draw(Renderer& renderer, TextRenderer& text);

private:
    struct WorldItem {
        Drawable* drawable;
        ParticleBurst* particles;
        int order;
    };

    void CollectWorld(GameObject& object);
    void DrawCanvasItems(Renderer& renderer, TextRenderer& text, const ViewMapping& view,
                         const std::vector<UiItem>& items);

    Runtime& runtime_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextRenderer> text_;
    std::vector<WorldItem> world_;  // scratch, reused every frame
};

// A burst's particles as discs, through `view`.
void DrawParticles(Renderer& renderer, const ParticleBurst& burst, const ViewMapping& view,
                   float alpha);

}  // namespace engine
