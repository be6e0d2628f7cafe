#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/input/Camera2D.h"
#include "engine/render/DisplayList.h"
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
//
// A frame is first recorded (a DisplayList) and reaches the screen only when
// it differs from the frame shown, when the renderer asks for it again (a
// stand-in drawn, see Renderer::NeedsRedraw) or after Invalidate (the window
// was exposed or resized). Whatever changes what is drawn, a tween, a text, an
// object moved or switched on, changes the record, so nothing needs to report
// a change and an idle scene costs its record alone.
class SceneRenderer {
public:
    static SceneRenderer& Install(Runtime& runtime, std::unique_ptr<Renderer> renderer);
    SceneRenderer(Runtime& runtime, std::unique_ptr<Renderer> renderer);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    Renderer& GetRenderer() { return *renderer_; }
    TextRenderer& GetTextRenderer() { return *text_; }

    // Records the frame and, when it must be shown, draws it on the own
    // renderer and shows it.
    void RenderFrame();
    // Draws the frame on any renderer, `text` being one made for it; the
    // caller ends the frame (EndFrame, or reading the pixels back).
    void Draw(Renderer& renderer, TextRenderer& text);
    // The next frame is shown even if it equals the one on the screen.
    void Invalidate() { redraw_ = true; }

    // Frames drawn and shown by RenderFrame.
    std::int64_t PresentedFrames() const { return presented_; }
    // Called right after each frame is shown.
    void AddPresentHook(std::function<void()> hook) { presentHooks_.push_back(std::move(hook)); }
    // Whether the last RenderFrame showed a new frame.
    bool LastFrameShown() const { return lastShown_; }

private:
    struct WorldItem {
        Drawable* drawable;
        ParticleBurst* particles;
        int order;
    };

    // Draws the whole frame, BeginFrame first, on `renderer`.
    void DrawScene(Renderer& renderer, TextRenderer& text);
    void CollectWorld(GameObject& object);
    void DrawCanvasItems(Renderer& renderer, TextRenderer& text, const ViewMapping& view,
                         const std::vector<UiItem>& items);

    Runtime& runtime_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TextRenderer> text_;
    std::vector<WorldItem> world_;  // scratch, reused every frame
    RecordingRenderer recorder_;    // records for renderer_
    std::optional<DisplayList> shown_;
    bool redraw_ = false;
    bool lastShown_ = false;
    std::int64_t presented_ = 0;
    std::vector<std::function<void()>> presentHooks_;
};

// A burst's particles as discs, through `view`.
void DrawParticles(Renderer& renderer, const ParticleBurst& burst, const ViewMapping& view,
                   float alpha);

}  // namespace engine
