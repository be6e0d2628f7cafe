#pragma once

#include <memory>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

// Drawing through an SDL_Renderer, shared by the window and the software
// backends. Textured quads go through SDL_RenderCopyExF; radial fills, lines,
// circles, rounded and rotated rectangles through SDL_RenderGeometry.
class SdlRenderer : public Renderer {
public:
    TextureHandle CreateTexture(SDL_Surface& pixels) override;
    bool ProducesPixels() const override { return true; }

    // The sprite textures rasterised so far.
    TextureCache& Textures() { return textures_; }
    SDL_Renderer* Native() const { return device_->Native(); }

protected:
    SdlRenderer(std::shared_ptr<RenderDevice> device, Vec2 referenceSize);
    const RenderDevice& Device() const { return *device_; }

private:
    void OnBeginFrame(Color clear) override;
    void OnEndFrame() override;
    void OnDrawSprite(const Sprite& sprite, const Quad& quad, Color tint) override;
    void OnDrawTexture(const Texture& texture, const Quad& quad, Color tint) override;
    void OnFillRect(const Quad& quad, Color color, float cornerRadius) override;
    void OnDrawRadialFill(const Sprite& sprite, const Quad& quad, Color tint,
                          float amount) override;
    void OnDrawPolyline(std::span<const Vec2> points, float width, Color color) override;
    void OnDrawCircle(Vec2 centre, float radius, Color color) override;
    void OnClip(const Rect& clip) override;

    // The quad's size on the output, in pixels (always positive).
    Vec2 PixelSize(const Quad& quad) const;
    SDL_Rect PixelRect(const Rect& canvasRect) const;
    void DrawMesh(SDL_Texture* texture);

    std::shared_ptr<RenderDevice> device_;  // first member: outlives the cached textures
    Vec2 referenceSize_;
    TextureCache textures_;
    // SDL 2.26's software triangle filler drops the last column or row of a
    // triangle whose bounds start half a pixel in, which opens seams between
    // neighbours; on whole pixels its bounds are exact.
    bool snapVertices_ = false;
    Mesh mesh_;                 // scratch, reused by every geometry call
    std::vector<Vec2> points_;  // scratch
    std::vector<Vec2> uvs_;     // scratch
};

}  // namespace engine
