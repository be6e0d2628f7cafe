#pragma once

#include <span>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/render/Quad.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"

struct SDL_Surface;

namespace engine {

struct DisplayList;
struct DrawCommand;

// Draw calls of the current frame by kind, reset by BeginFrame.
struct DrawStats {
    int sprites = 0;
    int textures = 0;
    int rects = 0;
    int radialFills = 0;
    int polylines = 0;
    int circles = 0;

    int Total() const { return sprites + textures + rects + radialFills + polylines + circles; }
};

// Immediate-mode 2D drawing on the portrait canvas. Everything is given in
// canvas coordinates (reference units, y-up, origin at the canvas centre; see
// Viewport) and lands in call order, so the UI layer draws its hierarchy
// parent first. Colours are straight alpha; a tint multiplies a texture.
//
// Backends: SdlWindowRenderer (a window), SoftwareRenderer (an in-memory
// surface that can be saved as PNG) and HeadlessRenderer (counts only).
class Renderer {
public:
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the canvas to `clear` (the letterbox bars stay black).
    void BeginFrame(Color clear = Color::Black());
    // Shows the frame.
    void EndFrame();

    // The sprite stretched over the quad, rasterised at the size it lands at;
    // a sprite that is a plain rectangle of one colour is filled as one.
    void DrawSprite(const Sprite& sprite, const Quad& quad, Color tint = Color::White());
    // A ready texture (such as a text block) stretched over the quad.
    void DrawTexture(const TextureHandle& texture, const Quad& quad, Color tint = Color::White());
    // A solid rectangle; `cornerRadius` (reference units) rounds its corners.
    void FillRect(const Quad& quad, Color color, float cornerRadius = 0);
    // The part of the sprite swept clockwise from the top about the quad's
    // centre, `amount` 0 (nothing) to 1 (whole), as a timer shows. The hand
    // turns on the quad's unit square, so `amount` is also the share of the
    // area covered. An empty sprite fills the ellipse inscribed in the quad.
    void DrawRadialFill(const Sprite& sprite, const Quad& quad, Color tint, float amount);
    // A line through the points, `width` reference units thick, with round
    // joins and round ends.
    void DrawPolyline(std::span<const Vec2> points, float width, Color color);
    // A filled circle.
    void DrawCircle(Vec2 centre, float radius, Color color);

    // Limits drawing to the rectangle (within any enclosing clip) until the
    // matching PopClip. Axis-aligned in canvas coordinates.
    void PushClip(const Rect& rect);
    void PopClip();

    // Draws a recorded frame (see RecordingRenderer) from its start; EndFrame
    // shows it. A backend may reuse what the frame it drew last left behind,
    // where the two frames agree.
    void Replay(const DisplayList& frame);

    // Uploads pixels. Textures belong to this renderer and must not be drawn on another.
    virtual TextureHandle CreateTexture(SDL_Surface& pixels) = 0;
    // False for a renderer that draws nothing: callers can skip making pixels.
    virtual bool ProducesPixels() const = 0;
    // The frame drawn last showed a stand-in (such as a sprite from a texture
    // of another size) and should be drawn again even if nothing changed.
    virtual bool NeedsRedraw() const { return false; }
    // The sprite is about to be drawn over the quad (a frame is being
    // recorded): a backend may start making its pixels meanwhile.
    virtual void Prefetch(const Sprite& /*sprite*/, const Quad& /*quad*/) {}

    const Viewport& View() const { return viewport_; }
    const DrawStats& Stats() const { return stats_; }

protected:
    explicit Renderer(const Viewport& viewport) : viewport_(viewport) {}
    void SetViewport(const Viewport& viewport) { viewport_ = viewport; }

    virtual void OnBeginFrame(Color clear) = 0;
    virtual void OnEndFrame() = 0;
    virtual void OnDrawSprite(const Sprite& sprite, const Quad& quad, Color tint) = 0;
    virtual void OnDrawTexture(const TextureHandle& texture, const Quad& quad, Color tint) = 0;
    virtual void OnFillRect(const Quad& quad, Color color, float cornerRadius) = 0;
    // `amount` is in (0, 1].
    virtual void OnDrawRadialFill(const Sprite& sprite, const Quad& quad, Color tint,
                                  float amount) = 0;
    virtual void OnDrawPolyline(std::span<const Vec2> points, float width, Color color) = 0;
    virtual void OnDrawCircle(Vec2 centre, float radius, Color color) = 0;
    // The clip now in force, already inside the canvas.
    virtual void OnClip(const Rect& clip) = 0;
    // Begins the frame and executes every command.
    virtual void OnReplay(const DisplayList& frame);
    // One recorded command, as the draw call that made it.
    void Execute(const DrawCommand& command);

private:
    void ApplyClip(const Rect& clip);

    Viewport viewport_;
    DrawStats stats_;
    std::vector<Rect> clips_;
    bool clippedAway_ = false;  // the clip in force has no area
};

}  // namespace engine
