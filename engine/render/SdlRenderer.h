#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/DisplayList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Geometry.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/SolidFill.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Drawing through an SDL_Renderer, shared by the window and the software
// backends. Textured quads go through SDL_RenderCopyExF; radial fills, lines,
// circles, rounded and rotated rectangles through SDL_RenderGeometry.
//
// SDL's software renderer copies, stretches and turns every textured quad
// through new surfaces, and blends each triangle through a surface the size of
// its bounds. There, textures are drawn from copies already stretched to their
// drawn size (unturned ones simply blitted, opaque ones without blending), and
// the inside of a rounded rectangle is filled as whole rectangles, a turned
// texture is turned once and then blitted, and the clear is skipped when the
// first draw is opaque over the whole canvas; each short cut lands the same
// pixels as SDL's own path.
class SdlRenderer : public Renderer {
public:
    TextureHandle CreateTexture(SDL_Surface& pixels) override;
    bool ProducesPixels() const override { return true; }
    // A sprite of the last frame was drawn from a texture of another size
    // while its own was not made yet: the frame should be drawn again.
    bool NeedsRedraw() const override;

    // The sprite textures rasterised so far.
    TextureCache& Textures() { return textures_; }
    // Lets sprites be rasterised on other threads ahead of their draw (see
    // TextureCache): those of a frame being recorded, and those drawn wholly
    // off the output, which are not drawn at all.
    void SetBackgroundWork(BackgroundWork run) { textures_.SetBackgroundWork(std::move(run)); }
    void Prefetch(const Sprite& sprite, const Quad& quad) override {
        textures_.Prefetch(sprite, PixelSize(quad));
    }
    // Software: the textures kept stretched to the size they were last drawn at.
    const ScaledCopyCache& ScaledCopies() const { return scaledCopies_; }
    // Software: frames replayed by drawing again only where they differed.
    std::int64_t PartlyRedrawnFrames() const { return partlyRedrawn_; }
    SDL_Renderer* Native() const { return device_->Native(); }

protected:
    SdlRenderer(std::shared_ptr<RenderDevice> device, Vec2 referenceSize);
    const RenderDevice& Device() const { return *device_; }
    // Fills the canvas with the frame's clear colour unless that is done or
    // not needed: the software backend waits for the first draw, and skips the
    // fill when that draw replaces every pixel of the canvas.
    void ClearCanvas();

private:
    void OnBeginFrame(Color clear) override;
    void OnEndFrame() override;
    void OnDrawSprite(const Sprite& sprite, const Quad& quad, Color tint) override;
    void OnDrawTexture(const TextureHandle& texture, const Quad& quad, Color tint) override;
    // Software, drawing into its own surface: where a frame differs from the
    // one drawn before only in a small part of the output, only that part is
    // drawn again, every command that reaches it clipped to it. Otherwise the
    // commands the frame shares from its start with the last are not drawn
    // again: the pixels they left are kept where the last frame first
    // differed, and put back. A frame equal to the last draws nothing at all.
    void OnReplay(const DisplayList& frame) override;
    void OnFillRect(const Quad& quad, Color color, float cornerRadius) override;
    void OnDrawRadialFill(const Sprite& sprite, const Quad& quad, Color tint,
                          float amount) override;
    void OnDrawPolyline(std::span<const Vec2> points, float width, Color color) override;
    void OnDrawCircle(Vec2 centre, float radius, Color color) override;
    void OnClip(const Rect& clip) override;

    // The quad's size on the output, in pixels (always positive).
    Vec2 PixelSize(const Quad& quad) const;
    // Whether no pixel of the quad lands on the output.
    bool OffOutput(const Quad& quad) const;
    SDL_Rect PixelRect(const Rect& canvasRect) const {
        return engine::PixelRect(View(), canvasRect);
    }
    // Draws the parts of `frame` where it differs from shown_, whose first
    // `same` commands it shares; false when it cannot, or when some pixel may
    // have landed otherwise than in a whole frame (then nothing is kept).
    bool ReplayDamage(const DisplayList& frame, std::size_t same);
    void SnapMesh();
    void DrawMesh(SDL_Texture* texture);
    void DrawTextureNow(const Texture& texture, const Quad& quad, Color tint);
    // Whether the frame's first `commands` commands draw enough that keeping
    // their pixels, and putting them back, is cheaper than drawing them.
    bool WorthKeeping(const DisplayList& frame, std::size_t commands) const;
    // Keeps the target's pixels as they stand after the frame's first `commands` commands.
    void KeepPixels(SDL_Surface& target, std::size_t commands);
    // Software only: false when the draw must take SDL_RenderCopyExF.
    bool BlitUnturned(const Texture& texture, const SDL_FRect& target, SDL_Color tint);
    // Software only: a turned or mirrored draw from a copy SDL turned once;
    // false while there is none yet.
    bool DrawTurnedCopy(const Texture& texture, const SDL_FRect& target, const Turn& turn,
                        SDL_Color tint);
    // Software only: the inside of the rounded rectangle whose feather ring
    // starts at `ringStart`, as triangles in mesh_ and whole rectangles in rects_.
    void FillRoundedInside(int ringStart, SDL_Color color);
    // Fills rects_ with one colour, blended as SDL blends its triangles.
    void FillPixelRects(SDL_Color color);

    std::shared_ptr<RenderDevice> device_;  // first member: outlives the cached textures
    Vec2 referenceSize_;
    TextureCache textures_;
    // SDL's software renderer. Its triangle filler (SDL 2.26) drops the last
    // column or row of a triangle whose bounds start half a pixel in, which
    // opens seams between neighbours, so vertices are snapped to whole pixels.
    bool software_ = false;
    ScaledCopyCache scaledCopies_;
    SolidFill solid_;
    SDL_Rect clip_{0, 0, 0, 0};      // the frame's own in force, in pixels
    SDL_Rect drawClip_{0, 0, 0, 0};  // what is drawn: clip_ within damage_
    // While a part of a frame is drawn again: that part; commands outside it
    // only look up their textures (so the caches age as in a whole frame);
    // inexact_ tells that SDL stretched a quad the part cuts.
    std::optional<SDL_Rect> damage_;
    bool touchOnly_ = false;
    bool inexact_ = false;
    std::int64_t partlyRedrawn_ = 0;
    SDL_Rect canvas_{0, 0, 0, 0};            // the canvas on the output, in pixels
    std::optional<SDL_Color> pendingClear_;  // the canvas is still to be cleared to it
    // Software with its own surface: the frame last replayed, and the target's
    // pixels after its first snapshotAt_ commands.
    std::optional<DisplayList> shown_;
    SurfacePtr snapshot_;
    std::size_t snapshotAt_ = 0;
    bool replaying_ = false;
    Mesh mesh_;                    // scratch, reused by every geometry call
    std::vector<Vec2> points_;     // scratch
    std::vector<Vec2> uvs_;        // scratch
    std::vector<SDL_Rect> rects_;  // scratch
};

}  // namespace engine
